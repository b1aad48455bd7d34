<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Język okna, od następnego uruchomienia programu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Sprawdź, czy widać numer portu COM.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Jeśli nie: podłącz ponownie dongle i kliknij Odśwież porty</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Kliknij Odczytaj moduł</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  Sprawdź tryb transmisji LoRa.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- W razie potrzeby zmień</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- Po zmianie: kliknij Zapisz tryb TX</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Wybierz kartę Ustawienia LoRa</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Zmień ustawienia według potrzeb</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Kliknij Zapisz ustawienia, aby zatwierdzić zmiany</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  Potrzebujesz pomocy?  -  E-mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Odczytaj moduł</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>Zapisz tryb TX</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Odśwież porty</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>Ustawienia LoRa</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- Tryb transmisji LoRa --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>WSZYSTKIE TRYBY</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>TYLKO TRYB RUDI</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID docelowy</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID sieci</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adresowanie</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID lokalny</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>ID docelowe multicast</translation>
    </message>
</context>
</TS>

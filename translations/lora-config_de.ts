<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Sprache des Fensters, ab dem nächsten Start des Programms</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Prüfen, ob die COM-Port-Nummer angezeigt wird.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Falls nicht: Dongle neu anstecken &amp; Ports suchen klicken</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Gerät auslesen klicken</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  LoRa-Übertragungsmodus prüfen.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- Bei Bedarf ändern</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- Falls geändert: TX-Modus schreiben klicken</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Reiter LoRa-Einstellungen wählen</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Einstellungen nach Bedarf ändern</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Zum Bestätigen Werte schreiben klicken</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  Hilfe nötig?  -  E-Mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Gerät auslesen</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>TX-Modus schreiben</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Ports suchen</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Werte schreiben</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>LoRa-Einstellungen</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- LoRa-Übertragungsmodus --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>ALLE MODI</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>NUR RUDI-MODUS</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>Ziel-ID</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adressierung</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>Multicast-Ziel-IDs</translation>
    </message>
</context>
</TS>

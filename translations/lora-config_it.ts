<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Lingua della finestra, dal prossimo avvio del programma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Verificare che sia indicato il numero della porta COM.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Altrimenti: ricollegare il dongle e cliccare Aggiorna porte</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Cliccare Leggi dispositivo</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  Verificare il modo di trasmissione LoRa.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- Cambiarlo se necessario</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- Se cambiato: cliccare Scrivi modo TX</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Aprire la scheda Impostazioni LoRa</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Modificare le impostazioni necessarie</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Cliccare Scrivi parametri per confermare le modifiche</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  Serve aiuto?  -  E-mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Leggi dispositivo</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>Scrivi modo TX</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Aggiorna porte</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Scrivi parametri</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Messa in servizio</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>Impostazioni LoRa</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- Modo di trasmissione LoRa --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>TUTTI I MODI</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>SOLO MODO RUDI</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destinazione</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID rete</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Tipo invio</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>ID destinazione multicast</translation>
    </message>
</context>
</TS>

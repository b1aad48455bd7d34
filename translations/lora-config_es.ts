<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Idioma de la ventana, a partir del próximo inicio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Compruebe que se muestra el número de puerto COM.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Si no: reconecte el dongle y pulse Buscar puertos</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Pulse Leer equipo</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  Compruebe el modo de transmisión LoRa.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- Cámbielo si hace falta</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- Si lo cambió: pulse Escribir modo TX</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Abra la pestaña Ajustes LoRa</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Cambie los ajustes necesarios</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Pulse Escribir ajustes para confirmar los cambios</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  ¿Necesita ayuda?  -  E-mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Leer equipo</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>Escribir modo TX</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Buscar puertos</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Escribir ajustes</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Puesta en marcha</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>Ajustes LoRa</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- Modo de transmisión LoRa --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>TODOS LOS MODOS</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>SOLO MODO RUDI</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destino</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID de red</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>ID destino multicast</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Langue de la fenêtre, à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Vérifier que le numéro du port COM est affiché.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Sinon : rebrancher le dongle et cliquer sur Actualiser ports</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Cliquer sur Lire l&apos;appareil</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  Vérifier le mode de transmission LoRa.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- Le changer si nécessaire</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- S&apos;il a changé : cliquer sur Écrire mode TX</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Ouvrir l&apos;onglet Réglages LoRa</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Modifier les réglages selon le besoin</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Cliquer sur Écrire réglages pour confirmer</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  Besoin d&apos;aide ?  -  E-mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Lire l&apos;appareil</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>Écrire mode TX</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Actualiser ports</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Écrire réglages</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Mise en service</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>Réglages LoRa</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- Mode de transmission LoRa --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>TOUS MODES</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>MODE RUDI SEUL</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destination</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID réseau</translation>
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
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>ID destination multicast</translation>
    </message>
</context>
</TS>

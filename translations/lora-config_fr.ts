<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Assignments</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>1 to 4 hex digits, with or without 0x</source>
        <translation>1 à 4 chiffres hexadécimaux, avec ou sans 0x</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>write KEY=VALUE, e.g. channel=5</source>
        <translation>écrire KEY=VALUE, p. ex. channel=5</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>unknown key %1; the keys are %2</source>
        <translation>clé inconnue %1 ; les clés sont %2</translation>
    </message>
    <message>
        <source>the mode is rudi or radio</source>
        <translation>le mode est rudi ou radio</translation>
    </message>
    <message>
        <source>the %1 is %2</source>
        <translation>valeur de %1 : %2</translation>
    </message>
    <message>
        <source>an ID is %1</source>
        <translation>un ID s&apos;écrit en %1</translation>
    </message>
    <message>
        <source>the cast mode is unicast or multicast</source>
        <translation>la diffusion est unicast ou multicast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ID: an ID is %2</source>
        <translation>« %1 » n&apos;est pas un ID : un ID s&apos;écrit en %2</translation>
    </message>
    <message>
        <source>%1 is in the list twice</source>
        <translation>%1 figure deux fois dans la liste</translation>
    </message>
    <message>
        <source>the unit holds %1 multicast IDs at most</source>
        <translation>l&apos;appareil accepte au plus %1 ID multicast</translation>
    </message>
</context>
<context>
    <name>CommissioningPage</name>
    <message>
        <source>≠ differs</source>
        <translation>≠ différent</translation>
    </message>
    <message>
        <source>= same</source>
        <translation>= identique</translation>
    </message>
    <message>
        <source>– not compared</source>
        <translation>– non comparé</translation>
    </message>
    <message>
        <source>✓ taken</source>
        <translation>✓ pris</translation>
    </message>
    <message>
        <source>– not sent</source>
        <translation>– non envoyé</translation>
    </message>
    <message>
        <source>? not verified</source>
        <translation>? non vérifié</translation>
    </message>
    <message>
        <source>No profile: click Open Profile… or New Profile… first.</source>
        <translation>Aucun profil : cliquez d&apos;abord sur Ouvrir profil… ou Créer profil….</translation>
    </message>
    <message>
        <source>How a site is commissioned

1.  Open the site&apos;s profile (Open Profile…) or make one (New Profile…);
     Save Form As Profile… starts one from the settings read into the form.
2.  Plug in a unit, choose its port and click Compare: nothing is written.
3.  Click Apply: what differs is written, the unit reboots and is read back.
     Type or scan the label on the unit first, to tie its record to it.
4.  Plug in the next unit and repeat 2 and 3; a Local ID counter takes the network&apos;s
     next free ID from the unit registry, never one another unit holds.
5.  Site Units… lists the network&apos;s units, checks them and makes the report.</source>
        <translation>Mettre un site en service

1.  Ouvrez le profil du site (Ouvrir profil…) ou créez-en un (Créer profil…) ;
     Formulaire en profil… en crée un à partir des réglages lus dans le formulaire.
2.  Branchez un appareil, choisissez son port et cliquez sur Comparer : rien n&apos;est écrit.
3.  Cliquez sur Appliquer : ce qui diffère est écrit, l&apos;appareil redémarre et est relu.
     Tapez ou scannez d&apos;abord l&apos;étiquette de l&apos;appareil, pour la lier à sa trace.
4.  Branchez l&apos;appareil suivant et refaites 2 et 3 ; un compteur d&apos;ID local prend le
     prochain ID libre du réseau dans le registre, jamais celui d&apos;un autre appareil.
5.  Parc du site… liste les appareils du réseau, les vérifie et fait le rapport.</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profils (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open profile</source>
        <translation>Ouvrir un profil</translation>
    </message>
    <message>
        <source>Replace your edits in the form?</source>
        <translation>Remplacer vos modifications du formulaire ?</translation>
    </message>
    <message>
        <source>Already commissioned?</source>
        <translation>Déjà mis en service ?</translation>
    </message>
    <message>
        <source>Same Unit: Keep Its ID</source>
        <translation>Même appareil : garder son ID</translation>
    </message>
    <message>
        <source>Second Unit: New ID</source>
        <translation>Second appareil : nouvel ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importer un plan</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Plans (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Replace the plan?</source>
        <translation>Remplacer le plan ?</translation>
    </message>
    <message>
        <source>Replace a unit</source>
        <translation>Remplacer un appareil</translation>
    </message>
    <message>
        <source>The unit on the port, labelled %1, takes the row of the failed unit labelled:</source>
        <translation>L&apos;appareil sur le port, étiquette %1, prend la ligne de l&apos;appareil en panne d&apos;étiquette :</translation>
    </message>
    <message>
        <source>Open Profile…</source>
        <translation>Ouvrir profil…</translation>
    </message>
    <message>
        <source>Opens a profile file and puts its settings into the form; no unit is touched</source>
        <translation>Ouvre un fichier de profil et met ses réglages dans le formulaire ; aucun appareil n&apos;est touché</translation>
    </message>
    <message>
        <source>New Profile…</source>
        <translation>Créer profil…</translation>
    </message>
    <message>
        <source>Makes a profile in the editor, setting by setting</source>
        <translation>Crée un profil dans l&apos;éditeur, réglage par réglage</translation>
    </message>
    <message>
        <source>Edit Profile…</source>
        <translation>Modifier profil…</translation>
    </message>
    <message>
        <source>Changes the open profile in the editor</source>
        <translation>Modifie le profil ouvert dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Save Form As Profile…</source>
        <translation>Formulaire en profil…</translation>
    </message>
    <message>
        <source>Makes a profile of the settings in the form and opens it in the editor</source>
        <translation>Crée un profil avec les réglages du formulaire et l&apos;ouvre dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Reads the unit and shows each setting beside the profile&apos;s; nothing is written</source>
        <translation>Lit l&apos;appareil et montre chaque réglage à côté de celui du profil ; rien n&apos;est écrit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Writes what differs from the profile to the unit, reboots it, reads it back and records the result</source>
        <translation>Écrit dans l&apos;appareil ce qui diffère du profil, le redémarre, le relit et trace le résultat</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>type or scan</source>
        <translation>taper ou scanner</translation>
    </message>
    <message>
        <source>Label on the unit</source>
        <translation>Étiquette de l&apos;appareil</translation>
    </message>
    <message>
        <source>The serial number on the unit&apos;s sticker, recorded with its local ID</source>
        <translation>Le numéro de série sur l&apos;autocollant de l&apos;appareil, tracé avec son ID local</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Unit and profile, setting by setting</source>
        <translation>Appareil et profil, réglage par réglage</translation>
    </message>
    <message>
        <source>How a site is commissioned</source>
        <translation>Mettre un site en service</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Open Records Folder</source>
        <translation>Dossier des traces</translation>
    </message>
    <message>
        <source>Opens the folder of the records, one CSV file a day</source>
        <translation>Ouvre le dossier des traces, un fichier CSV par jour</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Registry in use</source>
        <translation>Registre utilisé</translation>
    </message>
    <message>
        <source>Site Plan…</source>
        <translation>Plan du site…</translation>
    </message>
    <message>
        <source>The network&apos;s plan: import it, check it, see each planned unit&apos;s state, replace a failed unit</source>
        <translation>Le plan du réseau : l&apos;importer, le vérifier, voir l&apos;état de chaque appareil prévu, remplacer un appareil en panne</translation>
    </message>
    <message>
        <source>Site Units…</source>
        <translation>Parc du site…</translation>
    </message>
    <message>
        <source>Lists the network&apos;s units in the registry, checks for duplicates, exports them and makes the report</source>
        <translation>Liste les appareils du réseau dans le registre, cherche les doublons, les exporte et fait le rapport</translation>
    </message>
    <message>
        <source>Profile %1 not opened: %2</source>
        <translation>Profil %1 non ouvert : %2</translation>
    </message>
    <message>
        <source>The form holds changes you made since it was last read or filled. Put the profile %1 into the form and replace them?</source>
        <translation>Le formulaire contient des modifications faites depuis sa dernière lecture ou son dernier remplissage. Mettre le profil %1 dans le formulaire et les remplacer ?</translation>
    </message>
    <message>
        <source>Profile %1 opened and put into the form: %2. Nothing was written to any unit.</source>
        <translation>Profil %1 ouvert et mis dans le formulaire : %2. Rien n&apos;a été écrit dans aucun appareil.</translation>
    </message>
    <message>
        <source>Profile %1 opened; the form keeps your edits, nothing of the profile was put into it. Nothing was written to any unit.</source>
        <translation>Profil %1 ouvert ; le formulaire garde vos modifications, rien du profil n&apos;y a été mis. Rien n&apos;a été écrit dans aucun appareil.</translation>
    </message>
    <message>
        <source>%1 (the Local ID comes from the registry at Apply)</source>
        <translation>%1 (l&apos;ID local vient du registre à Appliquer)</translation>
    </message>
    <message>
        <source>every setting from the profile</source>
        <translation>tous les réglages du profil</translation>
    </message>
    <message>
        <source>the profile keeps every setting of the unit</source>
        <translation>le profil garde tous les réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1 from the profile; %2 kept from the unit</source>
        <translation>%1 du profil ; %2 gardés de l&apos;appareil</translation>
    </message>
    <message>
        <source>Editing the copy opened earlier, as %1. Save writes it again.</source>
        <translation>Modification de la copie ouverte plus tôt, car %1. Enregistrer la réécrit.</translation>
    </message>
    <message>
        <source>No profile made from the form: %1</source>
        <translation>Aucun profil créé depuis le formulaire : %1</translation>
    </message>
    <message>
        <source>Profile %1 saved and open on the page; the form was not changed. Nothing was written to any unit.</source>
        <translation>Profil %1 enregistré et ouvert sur la page ; le formulaire n&apos;a pas changé. Rien n&apos;a été écrit dans aucun appareil.</translation>
    </message>
    <message>
        <source>the profile %1 cannot be used now: %2</source>
        <translation>le profil %1 est inutilisable pour l&apos;instant : %2</translation>
    </message>
    <message>
        <source>The profile %1 changed on disk since it was opened and was read again: %2.</source>
        <translation>Le profil %1 a changé sur le disque depuis son ouverture et a été relu : %2.</translation>
    </message>
    <message>
        <source>its settings are the same</source>
        <translation>ses réglages sont les mêmes</translation>
    </message>
    <message>
        <source>keep the unit&apos;s own</source>
        <translation>garder celui de l&apos;appareil</translation>
    </message>
    <message>
        <source>fixed, %1</source>
        <translation>fixe, %1</translation>
    </message>
    <message>
        <source>next free from %1, step %2</source>
        <translation>prochain libre dès %1, pas %2</translation>
    </message>
    <message>
        <source>✗ not taken: holds %1</source>
        <translation>✗ non pris : contient %1</translation>
    </message>
    <message>
        <source>Not compared: %1. Open it again once it is right.</source>
        <translation>Non comparé : %1. Rouvrez-le une fois corrigé.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Pas dans le registre : %1.</translation>
    </message>
    <message>
        <source>Not compared on %1: %2. Nothing was written.</source>
        <translation>Non comparé sur %1 : %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing differs on %1: the unit holds the profile&apos;s settings. Nothing was written.</source>
        <translation>Rien ne diffère sur %1 : l&apos;appareil a les réglages du profil. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 of %2 settings differ on %3: %4. Nothing was written.</source>
        <translation>Sur %3, %1 réglage(s) sur %2 diffèrent : %4. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Already commissioned as %1.</source>
        <translation>Déjà mis en service comme %1.</translation>
    </message>
    <message>
        <source>Nothing was written: %1. Open it again once it is right.</source>
        <translation>Rien n&apos;a été écrit : %1. Rouvrez-le une fois corrigé.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 in the plan: %2 is retired.</source>
        <translation>%1 remplace %2 dans le plan : %2 est retiré.</translation>
    </message>
    <message>
        <source>Row %1 of the plan: %2.</source>
        <translation>Ligne %1 du plan : %2.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry.</source>
        <translation>ID local %1 du registre.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry (sent, not read back).</source>
        <translation>ID local %1 du registre (envoyé, non relu).</translation>
    </message>
    <message>
        <source>It kept its local ID: already commissioned as %1.</source>
        <translation>Il a gardé son ID local : déjà mis en service comme %1.</translation>
    </message>
    <message>
        <source>Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Donnez un autre ID local à cet appareil ; Parc du site… liste les deux.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry.</source>
        <translation>Identité non vérifiée : un appareil en mode Radio ne donne pas d&apos;ID local et n&apos;en a pas dans le registre.</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s)</source>
        <translation>%1 (de cet ordinateur)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s), station %2</source>
        <translation>%1 (de cet ordinateur), poste %2</translation>
    </message>
    <message>
        <source>%1, station %2</source>
        <translation>%1, poste %2</translation>
    </message>
    <message>
        <source>%1. Note: %2 names another registry, %3, which the command-line tool uses on this computer.</source>
        <translation>%1. Remarque : %2 désigne un autre registre, %3, que l&apos;outil en ligne de commande utilise sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1. Correct the location, or click New Registry… to make one there.</source>
        <translation>%1. Corrigez l&apos;emplacement, ou cliquez sur Nouveau registre… pour en créer un là.</translation>
    </message>
    <message>
        <source>Chosen, but it cannot be used now; nothing is written until it can: %1</source>
        <translation>Choisi, mais inutilisable pour l&apos;instant ; rien n&apos;est écrit tant qu&apos;il ne l&apos;est pas : %1</translation>
    </message>
    <message>
        <source>%1 exists already: choose it with Use, or give a new file&apos;s name.</source>
        <translation>%1 existe déjà : choisissez-le avec Utiliser, ou donnez le nom d&apos;un nouveau fichier.</translation>
    </message>
    <message>
        <source>New registry</source>
        <translation>Nouveau registre</translation>
    </message>
    <message>
        <source>Registries (*.sqlite);;All files (*)</source>
        <translation>Registres (*.sqlite);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export the registry</source>
        <translation>Exporter le registre</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Release a local ID?</source>
        <translation>Libérer un ID local ?</translation>
    </message>
    <message>
        <source>Cannot make the records folder %1.</source>
        <translation>Impossible de créer le dossier des traces %1.</translation>
    </message>
    <message>
        <source>Cannot open the records folder %1.</source>
        <translation>Impossible d&apos;ouvrir le dossier des traces %1.</translation>
    </message>
    <message>
        <source>The last profile, %1, was not opened: %2</source>
        <translation>Le dernier profil, %1, n&apos;a pas été ouvert : %2</translation>
    </message>
    <message>
        <source>Open the network&apos;s profile first: a plan belongs to the profile&apos;s network ID, and takes its shared settings.</source>
        <translation>Ouvrez d&apos;abord le profil du réseau : un plan appartient à l&apos;ID réseau du profil et en prend les réglages communs.</translation>
    </message>
    <message>
        <source>Nothing was imported: open the network&apos;s profile first; the plan takes its network ID and shared settings.</source>
        <translation>Rien n&apos;a été importé : ouvrez d&apos;abord le profil du réseau ; le plan en prend l&apos;ID réseau et les réglages communs.</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>trop grand pour un plan</translation>
    </message>
    <message>
        <source>Nothing was imported: %1: %2.</source>
        <translation>Rien n&apos;a été importé : %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) refused.</source>
        <translation>
            <numerusform>Rien n&apos;a été importé : %n ligne refusée.</numerusform>
            <numerusform>Rien n&apos;a été importé : %n lignes refusées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>~ profile: %1</source>
        <translation>~ profil : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes the plan of network %2:
%3

Take the %n change(s)?</source>
        <translation>
            <numerusform>%1 modifie le plan du réseau %2 :
%3

Accepter la modification (%n) ?</numerusform>
            <numerusform>%1 modifie le plan du réseau %2 :
%3

Accepter les %n modifications ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: the plan of network %1 stays as it was.</source>
        <translation>Rien n&apos;a été importé : le plan du réseau %1 reste tel quel.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 changed on disk; import it again.</source>
        <translation>Rien n&apos;a été importé : %1 a changé sur le disque ; importez-le à nouveau.</translation>
    </message>
    <message>
        <source>Imported the plan of network %1 from %2.</source>
        <translation>Plan du réseau %1 importé depuis %2.</translation>
    </message>
    <message>
        <source>The plan is clean.</source>
        <translation>Le plan est sans défaut.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s); the network&apos;s writes are refused until the plan is corrected:</source>
        <translation>
            <numerusform>%n constat ; les écritures du réseau sont refusées jusqu&apos;à la correction du plan :</numerusform>
            <numerusform>%n constats ; les écritures du réseau sont refusées jusqu&apos;à la correction du plan :</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1 has no plan: Import Plan… reads one.</source>
        <translation>Le réseau %1 n&apos;a pas de plan : Importer plan… en lit un.</translation>
    </message>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Le plan du réseau %1 est sans défaut.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Le plan du réseau %1 : %n constat ; ses écritures sont refusées jusqu&apos;à la correction du plan.</numerusform>
            <numerusform>Le plan du réseau %1 : %n constats ; ses écritures sont refusées jusqu&apos;à la correction du plan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: type or scan the new unit&apos;s label on the page first; it takes the failed unit&apos;s row.</source>
        <translation>Rien n&apos;a été envoyé : tapez ou scannez d&apos;abord sur la page l&apos;étiquette du nouvel appareil ; il prend la ligne de l&apos;appareil en panne.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>keep</source>
        <translation>conserver</translation>
    </message>
    <message>
        <source>next free from %1</source>
        <translation>prochain libre à partir de %1</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>the unit on %1 has %2 %3, but the unit read before had %2 %4. Another unit is on the adapter</source>
        <translation>l&apos;appareil sur %1 a %2 %3, mais l&apos;appareil lu avant avait %2 %4. Un autre appareil est sur l&apos;adaptateur</translation>
    </message>
    <message>
        <source>Stopped on request; %1 was left unchanged.</source>
        <translation>Arrêté à la demande ; %1 est resté inchangé.</translation>
    </message>
    <message>
        <source>Reading %1 of %2 settings…</source>
        <translation>Lecture du réglage %1 sur %2…</translation>
    </message>
    <message>
        <source>The unit did not answer the %1 query: it stopped answering in the middle of the read</source>
        <translation>L&apos;appareil n&apos;a pas répondu à la requête (%1) : il a cessé de répondre en pleine lecture</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 reply could not be read: %2.</source>
        <translation>La réponse de l&apos;appareil (%1) est illisible : %2.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s mode…</source>
        <translation>Lecture du mode de l&apos;appareil…</translation>
    </message>
    <message>
        <source>The unit did not answer on %1: check the port and the baud rate.</source>
        <translation>L&apos;appareil n&apos;a pas répondu sur %1 : vérifiez le port et la vitesse.</translation>
    </message>
    <message>
        <source>The unit answered an unknown mode %1.</source>
        <translation>L&apos;appareil a répondu un mode inconnu %1.</translation>
    </message>
    <message>
        <source>Unit rebooting, %1 s…</source>
        <translation>Redémarrage de l&apos;appareil, %1 s…</translation>
    </message>
    <message>
        <source>Stopped on request before the unit on %1 was read back.</source>
        <translation>Arrêté à la demande avant que l&apos;appareil sur %1 soit relu.</translation>
    </message>
    <message>
        <source>Reading back…</source>
        <translation>Relecture…</translation>
    </message>
    <message>
        <source>The unit is still booting; asking again…</source>
        <translation>L&apos;appareil démarre encore ; nouvelle demande…</translation>
    </message>
    <message>
        <source>Checking the unit…</source>
        <translation>Vérification de l&apos;appareil…</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be sent to the unit (only printable ASCII can)</source>
        <translation>%1 contient un caractère impossible à envoyer à l&apos;appareil (ASCII imprimable uniquement)</translation>
    </message>
    <message>
        <source>Stopped on request after %1 of %2 commands to %3.</source>
        <translation>Arrêté à la demande après %1 commandes sur %2 vers %3.</translation>
    </message>
    <message>
        <source>Writing command %1 of %2…</source>
        <translation>Écriture de la commande %1 sur %2…</translation>
    </message>
    <message>
        <source>Rebooting the unit…</source>
        <translation>Redémarrage de l&apos;appareil…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 is empty; it needs one to four hex digits.</source>
        <translation>%1 est vide ; il faut un à quatre chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID: it takes one to four hex digits (0-9, A-F).</source>
        <translation>%1 « %2 » n&apos;est pas un ID : il prend un à quatre chiffres hexadécimaux (0-9, A-F).</translation>
    </message>
</context>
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
    <name>Link</name>
    <message>
        <source>Port %1 is gone</source>
        <translation>Le port %1 a disparu</translation>
    </message>
    <message>
        <source>Port %1 could not be opened: %2.</source>
        <translation>Le port %1 n&apos;a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>The unit on %1 kept sending without a pause, so the conversation was stopped</source>
        <translation>L&apos;appareil sur %1 émettait sans pause, la communication a donc été arrêtée</translation>
    </message>
    <message>
        <source>Writing to port %1 failed: %2.</source>
        <translation>L&apos;écriture sur le port %1 a échoué : %2.</translation>
    </message>
    <message>
        <source>Port %1 does not take data: the adapter may be stuck; unplug it and plug it in again.</source>
        <translation>Le port %1 n&apos;accepte pas de données : l&apos;adaptateur est peut-être bloqué ; débranchez-le et rebranchez-le.</translation>
    </message>
    <message>
        <source>Port %1 was lost in the middle of the conversation: check the adapter and its cable.</source>
        <translation>Le port %1 a été perdu en pleine communication : vérifiez l&apos;adaptateur et son câble.</translation>
    </message>
    <message>
        <source>Port %1 is busy: close any other program that is using it.</source>
        <translation>Le port %1 est occupé : fermez tout autre programme qui l&apos;utilise.</translation>
    </message>
    <message>
        <source>Port %1 is busy or access is denied: close any other program using it; on Linux your user must be in the serial-port group (dialout), which takes effect at the next login.</source>
        <translation>Le port %1 est occupé ou l&apos;accès est refusé : fermez tout autre programme qui l&apos;utilise ; sous Linux, votre utilisateur doit être dans le groupe des ports série (dialout), ce qui prend effet à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, which only the administrator may use: a udev rule must give the device a group such as dialout.</source>
        <translation>Le port %1 appartient au groupe %2, réservé à l&apos;administrateur : une règle udev doit donner au périphérique un groupe comme dialout.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2. You (%3) are in %2, but this session started before you were added: log out and in again, or run &quot;newgrp %2&quot; in a terminal and start the tool from there.</source>
        <translation>Le port %1 appartient au groupe %2. Vous (%3) êtes dans %2, mais cette session a commencé avant votre ajout : déconnectez-vous et reconnectez-vous, ou lancez « newgrp %2 » dans un terminal et démarrez l&apos;outil depuis celui-ci.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, and you (%3) are not in it. Add yourself with &quot;sudo usermod -aG %2 %3&quot;, then log out and in again: the group takes effect at the next login.</source>
        <translation>Le port %1 appartient au groupe %2, et vous (%3) n&apos;en faites pas partie. Ajoutez-vous avec « sudo usermod -aG %2 %3 », puis déconnectez-vous et reconnectez-vous : le groupe prend effet à la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Conversation log</source>
        <translation>Journal des échanges</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Saves every line of the conversation log to a text file</source>
        <translation>Enregistre toutes les lignes du journal dans un fichier texte</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Journal enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>~ profile: %1</source>
        <translation>~ profil : %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>local ID %1</source>
        <translation>ID local %1</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>extérieur</translation>
    </message>
    <message>
        <source>destination %1</source>
        <translation>destination %1</translation>
    </message>
    <message>
        <source>multicast %1</source>
        <translation>multicast %1</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the sheet as CSV UTF-8</source>
        <translation>pas du texte UTF-8 ; enregistrez la feuille en CSV UTF-8</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than a plan (at most %2)</source>
        <translation>le fichier contient %1 octets, plus qu&apos;un plan (au plus %2)</translation>
    </message>
    <message>
        <source>no header row: the file is empty</source>
        <translation>pas de ligne d&apos;en-tête : le fichier est vide</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (the columns are label, localId, destinationId, castMode, multicastIds, position, outside)</source>
        <translation>colonne inconnue « %1 » (les colonnes sont label, localId, destinationId, castMode, multicastIds, position, outside)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; given twice</source>
        <translation>colonne « %1 » donnée deux fois</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>pas de colonne %1</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>un guillemet ouvert ici n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>%1 fields, more than the header&apos;s columns</source>
        <translation>%1 champs, plus que les colonnes de l&apos;en-tête</translation>
    </message>
    <message>
        <source>%1 is empty: every unit needs its label</source>
        <translation>%1 est vide : chaque appareil a besoin de son étiquette</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is row %3&apos;s already</source>
        <translation>%1 « %2 » est déjà celui de la ligne %3</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID (1 to 4 hex digits)</source>
        <translation>%1 « %2 » n&apos;est pas un ID (1 à 4 chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>%1 is empty: give unicast or multicast (or outside yes)</source>
        <translation>%1 est vide : donnez unicast ou multicast (ou outside yes)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not unicast or multicast</source>
        <translation>%1 « %2 » n&apos;est ni unicast ni multicast</translation>
    </message>
    <message>
        <source>%1 holds %2 IDs; a unit holds at most %3</source>
        <translation>%1 contient %2 ID ; un appareil en tient au plus %3</translation>
    </message>
    <message>
        <source>%1 names %2 twice</source>
        <translation>%1 cite %2 deux fois</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not yes or no</source>
        <translation>%1 « %2 » n&apos;est ni yes ni no</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>the profile leaves %1 out; every unit of the plan shares it</source>
        <translation>le profil omet %1 ; tous les appareils du plan le partagent</translation>
    </message>
    <message>
        <source>the profile puts the units in Radio mode, which has no local IDs</source>
        <translation>le profil met les appareils en mode Radio, qui n&apos;a pas d&apos;ID local</translation>
    </message>
    <message>
        <source>local ID %1 given to %2 units</source>
        <translation>ID local %1 donné à %2 appareils</translation>
    </message>
    <message>
        <source>destination %1 is no unit&apos;s local ID in the plan (add it, as outside yes when this site does not write it)</source>
        <translation>la destination %1 n&apos;est l&apos;ID local d&apos;aucun appareil du plan (ajoutez-le, avec outside yes si ce site ne l&apos;écrit pas)</translation>
    </message>
    <message>
        <source>multicast destination %1 is no unit&apos;s local ID in the plan</source>
        <translation>la destination multicast %1 n&apos;est l&apos;ID local d&apos;aucun appareil du plan</translation>
    </message>
    <message>
        <source>local ID %1 addresses itself</source>
        <translation>l&apos;ID local %1 s&apos;adresse à lui-même</translation>
    </message>
    <message>
        <source>multicast with no multicast destination</source>
        <translation>multicast sans destination multicast</translation>
    </message>
    <message>
        <source>unicast with no destination</source>
        <translation>unicast sans destination</translation>
    </message>
    <message>
        <source>the unit with this label was commissioned as %1, not %2</source>
        <translation>l&apos;appareil portant cette étiquette a été mis en service comme %1, pas %2</translation>
    </message>
    <message>
        <source>local ID %1 is held by a unit with no label</source>
        <translation>l&apos;ID local %1 est tenu par un appareil sans étiquette</translation>
    </message>
    <message>
        <source>local ID %1 is held by the unit labelled %2, which is not in the plan</source>
        <translation>l&apos;ID local %1 est tenu par l&apos;appareil étiqueté %2, absent du plan</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>+ %1 (row %2): %3</source>
        <translation>+ %1 (ligne %2) : %3</translation>
    </message>
    <message>
        <source>- %1: %2</source>
        <translation>- %1 : %2</translation>
    </message>
    <message>
        <source>~ %1 (row %2): %3 → %4</source>
        <translation>~ %1 (ligne %2) : %3 → %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>à faire</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>remplacé</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>Site Plan: network %1</source>
        <translation>Plan du site : réseau %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The plan&apos;s units and where each stands</source>
        <translation>Les appareils du plan et l&apos;état de chacun</translation>
    </message>
    <message>
        <source>Import Plan…</source>
        <translation>Importer plan…</translation>
    </message>
    <message>
        <source>Reads a plan file (CSV) into the registry for the open profile&apos;s network</source>
        <translation>Lit un fichier de plan (CSV) dans le registre pour le réseau du profil ouvert</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Checks the plan as a whole network</source>
        <translation>Vérifie le plan comme un réseau entier</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>The unit on the port, with the label typed on the page, takes a failed unit&apos;s row and is written</source>
        <translation>L&apos;appareil sur le port, avec l&apos;étiquette tapée sur la page, prend la ligne d&apos;un appareil en panne et est écrit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the plan</source>
        <translation>Ferme le plan</translation>
    </message>
    <message>
        <source>Network %1 has no plan yet.</source>
        <translation>Le réseau %1 n&apos;a pas encore de plan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 done, %2 to do, %3 failed, %4 differ, %5 replaced; %n unit(s) found that are not in the plan</source>
        <translation>
            <numerusform>%1 faits, %2 à faire, %3 en échec, %4 différents, %5 remplacés ; %n appareil trouvé hors du plan</numerusform>
            <numerusform>%1 faits, %2 à faire, %3 en échec, %4 différents, %5 remplacés ; %n appareils trouvés hors du plan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1 : contient %2</translation>
    </message>
</context>
<context>
    <name>PlanOutput</name>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Le plan du réseau %1 est sans constat.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Plan du réseau %1 : %n constat ; ses appareils ne sont pas écrits tant que le plan n&apos;est pas corrigé.</numerusform>
            <numerusform>Plan du réseau %1 : %n constats ; ses appareils ne sont pas écrits tant que le plan n&apos;est pas corrigé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plan of network %1: %2 done, %3 to do, %4 failed, %5 differ, %6 replaced</source>
        <translation>Plan du réseau %1 : %2 faits, %3 à faire, %4 en échec, %5 différents, %6 remplacés</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> par %1</translation>
    </message>
    <message>
        <source>: holds %1</source>
        <translation> : détient %1</translation>
    </message>
    <message>
        <source>Units not in the plan:</source>
        <translation>Appareils absents du plan :</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sans étiquette)</translation>
    </message>
    <message>
        <source>network %1 has a plan, and a unit of it is written by its label; give --label with the label on the unit</source>
        <translation>le réseau %1 a un plan, et ses appareils sont écrits d&apos;après leur étiquette ; donner --label avec l&apos;étiquette de l&apos;appareil</translation>
    </message>
    <message>
        <source>the label %1 is not in the plan of network %2; scan the unit&apos;s label again, or add its row to the plan and import it (&apos;%3 plan status --network %2&apos; lists the labels)</source>
        <translation>l&apos;étiquette %1 n&apos;est pas dans le plan du réseau %2 ; scanner à nouveau l&apos;étiquette de l&apos;appareil, ou ajouter sa ligne au plan et l&apos;importer (« %3 plan status --network %2 » liste les étiquettes)</translation>
    </message>
    <message>
        <source>the label %1 is a unit outside this site in the plan of network %2; it is never written here</source>
        <translation>l&apos;étiquette %1 est, dans le plan du réseau %2, un appareil hors de ce site ; il n&apos;est jamais écrit ici</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>No USB serial adapter: plug one in</source>
        <translation>Aucun adaptateur USB série : branchez-en un</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is not 1 to 4 hex digits</source>
        <translation>%1 n&apos;est pas 1 à 4 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>not used by rule keep</source>
        <translation>inutilisé par la règle keep</translation>
    </message>
    <message>
        <source>not used by rule fixed</source>
        <translation>inutilisé par la règle fixed</translation>
    </message>
    <message>
        <source>not used by rule counter</source>
        <translation>inutilisé par la règle counter</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>unknown key; did you mean %1?</source>
        <translation>clé inconnue ; vouliez-vous dire %1 ?</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>doit être un objet, pas %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>doit être un texte, pas %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>doit être un nombre entier, pas %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 est hors plage (%2 à %3)</translation>
    </message>
    <message>
        <source>%1 is not &quot;RUDI&quot; or &quot;Radio&quot;</source>
        <translation>%1 n&apos;est ni « RUDI » ni « Radio »</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 n&apos;est ni « %2 » ni « %3 »</translation>
    </message>
    <message>
        <source>must be a list of IDs, not %1</source>
        <translation>doit être une liste d&apos;ID, pas %1</translation>
    </message>
    <message>
        <source>%1 IDs, at most %2</source>
        <translation>%1 ID, au plus %2</translation>
    </message>
    <message>
        <source>%1 repeats %2</source>
        <translation>%1 répète %2</translation>
    </message>
    <message>
        <source>missing for rule fixed</source>
        <translation>manquant pour la règle fixed</translation>
    </message>
    <message>
        <source>missing for rule counter</source>
        <translation>manquant pour la règle counter</translation>
    </message>
    <message>
        <source>%1 is below the start %2</source>
        <translation>%1 est inférieur au début %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2, %3 or %4</source>
        <translation>« %1 » n&apos;est pas %2, %3 ou %4</translation>
    </message>
    <message>
        <source>missing; this is not a %1 file</source>
        <translation>manquant ; ce n&apos;est pas un fichier %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>« %1 » n&apos;est pas « %2 »</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>%1 is newer than this tool knows (%2); open the file with a newer version of the tool</source>
        <translation>%1 est plus récent que ce que connaît l&apos;outil (%2) ; ouvrez le fichier avec une version plus récente de l&apos;outil</translation>
    </message>
    <message>
        <source>%1 is not a known version (1 to %2)</source>
        <translation>%1 n&apos;est pas une version connue (1 à %2)</translation>
    </message>
    <message>
        <source>missing comma, or } to close the object</source>
        <translation>virgule manquante, ou } pour fermer l&apos;objet</translation>
    </message>
    <message>
        <source>missing colon after the key</source>
        <translation>deux-points manquant après la clé</translation>
    </message>
    <message>
        <source>missing comma, or ] to close the list</source>
        <translation>virgule manquante, ou ] pour fermer la liste</translation>
    </message>
    <message>
        <source>missing comma</source>
        <translation>virgule manquante</translation>
    </message>
    <message>
        <source>not a value (a text needs double quotes)</source>
        <translation>pas une valeur (un texte demande des guillemets doubles)</translation>
    </message>
    <message>
        <source>the file ends inside a number</source>
        <translation>le fichier se termine au milieu d&apos;un nombre</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>unknown escape after a backslash</source>
        <translation>échappement inconnu après une barre oblique inverse</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>missing &quot; to close a text</source>
        <translation>&quot; manquant pour fermer un texte</translation>
    </message>
    <message>
        <source>missing key after a comma</source>
        <translation>clé manquante après une virgule</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>imbrication trop profonde</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>more text after the profile&apos;s closing }</source>
        <translation>texte supplémentaire après la } fermante du profil</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>pas du JSON</translation>
    </message>
    <message>
        <source>given twice, on line %1 and line %2; a profile holds each key once</source>
        <translation>donné deux fois, ligne %1 et ligne %2 ; un profil contient chaque clé une seule fois</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2 : %3</translation>
    </message>
    <message>
        <source>not a profile: the file holds no JSON object</source>
        <translation>pas un profil : le fichier ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>Cannot open the profile %1: %2</source>
        <translation>Impossible d&apos;ouvrir le profil %1 : %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a folder)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un tube ou un dossier)</translation>
    </message>
    <message>
        <source>it is larger than a profile can be (%1 MiB)</source>
        <translation>il est plus grand qu&apos;un profil ne peut l&apos;être (%1 Mio)</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Cannot save the profile to %1: %2</source>
        <translation>Impossible d&apos;enregistrer le profil dans %1 : %2</translation>
    </message>
    <message>
        <source>choose RUDI or Radio</source>
        <translation>choisissez RUDI ou Radio</translation>
    </message>
    <message>
        <source>fixed %1</source>
        <translation>fixe %1</translation>
    </message>
    <message>
        <source>counter from %1</source>
        <translation>compteur à partir de %1</translation>
    </message>
    <message>
        <source>counter from %1 to %2</source>
        <translation>compteur de %1 à %2</translation>
    </message>
    <message>
        <source>counter from %1, step %2</source>
        <translation>compteur à partir de %1, pas %2</translation>
    </message>
    <message>
        <source>counter from %1 to %2, step %3</source>
        <translation>compteur de %1 à %2, pas %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nom « %1 » → « %2 »</translation>
    </message>
    <message>
        <source>Local ID rule</source>
        <translation>Règle de l&apos;ID local</translation>
    </message>
</context>
<context>
    <name>ProfileEditor</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IDs separated by blanks; none: empty</source>
        <translation>ID séparés par des espaces ; aucun : vide</translation>
    </message>
    <message>
        <source>e.g. Site A, hall 3</source>
        <translation>ex. Site A, hall 3</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Local ID counter step</source>
        <translation>Pas du compteur d&apos;ID local</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Local ID counter end</source>
        <translation>Fin du compteur d&apos;ID local</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Writes the profile to its file, after showing what changes</source>
        <translation>Écrit le profil dans son fichier, après avoir montré ce qui change</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Writes the profile to a file you choose</source>
        <translation>Écrit le profil dans un fichier de votre choix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the editor; edits not saved are asked about</source>
        <translation>Ferme l&apos;éditeur ; les modifications non enregistrées font l&apos;objet d&apos;une question</translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profils (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save the profile?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valeur</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>A new profile has no file yet: Save As… chooses one</source>
        <translation>Un nouveau profil n&apos;a pas encore de fichier : « Enregistrer sous… » en choisit un</translation>
    </message>
    <message>
        <source>The new profile has edits that are not saved. Save them before the editor closes?</source>
        <translation>Le nouveau profil a des modifications non enregistrées. Les enregistrer avant de fermer l&apos;éditeur ?</translation>
    </message>
    <message>
        <source>%1 has edits that are not saved. Save them before the editor closes?</source>
        <translation>%1 a des modifications non enregistrées. Les enregistrer avant de fermer l&apos;éditeur ?</translation>
    </message>
    <message>
        <source>missing; type a value or choose &quot;%1&quot;</source>
        <translation>manquant ; saisir une valeur ou choisir « %1 »</translation>
    </message>
    <message>
        <source>missing; type 1 to 255</source>
        <translation>manquant ; saisir 1 à 255</translation>
    </message>
    <message>
        <source>step: %1</source>
        <translation>pas : %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Not saved: correct the fields marked in red.</source>
        <translation>Non enregistré : corriger les champs marqués en rouge.</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Remplacer %1 ?</translation>
    </message>
    <message>
        <source>%1 is not a profile this tool can read:
%2

Saving replaces all it holds. Replace it?</source>
        <translation>%1 n&apos;est pas un profil que cet outil sait lire :
%2

L&apos;enregistrement remplace tout son contenu. Le remplacer ?</translation>
    </message>
    <message>
        <source>Change %1?</source>
        <translation>Modifier %1 ?</translation>
    </message>
    <message>
        <source>Saving changes the profile %1:

• %2

Save these changes?</source>
        <translation>L&apos;enregistrement modifie le profil %1 :

• %2

Enregistrer ces modifications ?</translation>
    </message>
    <message>
        <source>Not saved: %1 was left as it was.</source>
        <translation>Non enregistré : %1 est resté tel quel.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>keep the unit&apos;s</source>
        <translation>valeur de l&apos;appareil</translation>
    </message>
    <message>
        <source>set to</source>
        <translation>régler à</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>counter from</source>
        <translation>compteur depuis</translation>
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
    <message>
        <source>Read %1 at %2: %3 mode.</source>
        <translation>%1 lu à %2 : mode %3.</translation>
    </message>
    <message>
        <source>The unit holds channel %1, which the form shows as %2: set Channel before Update Settings.</source>
        <translation>L&apos;appareil a le canal %1, que le formulaire affiche comme %2 : réglez Canal avant « Écrire réglages ».</translation>
    </message>
    <message>
        <source>The unit holds sf %1, which the form shows as %2: set SF before Update Settings.</source>
        <translation>L&apos;appareil a le SF %1, que le formulaire affiche comme %2 : réglez SF avant « Écrire réglages ».</translation>
    </message>
    <message>
        <source>The unit&apos;s Network ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID réseau « %1 » de l&apos;appareil n&apos;est pas un ID de un à quatre chiffres hexadécimaux ; l&apos;outil ne peut pas le réécrire.</translation>
    </message>
    <message>
        <source>The unit&apos;s Local ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID local « %1 » de l&apos;appareil n&apos;est pas un ID de un à quatre chiffres hexadécimaux ; l&apos;outil ne peut pas le réécrire.</translation>
    </message>
    <message>
        <source>The unit&apos;s Destination ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID destination « %1 » de l&apos;appareil n&apos;est pas un ID de un à quatre chiffres hexadécimaux ; l&apos;outil ne peut pas le réécrire.</translation>
    </message>
    <message numerus="yes">
        <source>The unit holds %n multicast IDs; the form shows the first %1, and Update Settings leaves the others on the unit.</source>
        <translation>
            <numerusform>L&apos;appareil a %n ID multicast ; le formulaire affiche les %1 premiers, et « Écrire réglages » laisse les autres sur l&apos;appareil.</numerusform>
            <numerusform>L&apos;appareil a %n ID multicast ; le formulaire affiche les %1 premiers, et « Écrire réglages » laisse les autres sur l&apos;appareil.</numerusform>
        </translation>
    </message>
    <message>
        <source>RUDI settings: %1 The unit is in Radio mode, so its Radio settings were written next: %2</source>
        <translation>Réglages RUDI : %1 L&apos;appareil est en mode Radio, ses réglages Radio ont donc été écrits ensuite : %2</translation>
    </message>
    <message>
        <source>Nothing was written: click Read Device first, so that the form holds the unit&apos;s settings.</source>
        <translation>Rien n&apos;a été écrit : cliquez d&apos;abord sur « Lire l&apos;appareil » pour que le formulaire contienne les réglages de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 again, or click Read Device to read the unit on %2.</source>
        <translation>Rien n&apos;a été écrit : le formulaire a été lu sur %1, mais %2 est choisi maintenant. Choisissez à nouveau %1, ou cliquez sur « Lire l&apos;appareil » pour lire l&apos;appareil sur %2.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit was read in Radio mode, so the form holds no RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device and edit.</source>
        <translation>Rien n&apos;a été écrit : l&apos;appareil a été lu en mode Radio, le formulaire ne contient donc aucun réglage RUDI. Passez-le en RUDI avec « Écrire mode TX », puis cliquez sur « Lire l&apos;appareil » et modifiez.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a channel that the form cannot show; set Channel to the value you want first.</source>
        <translation>Rien n&apos;a été écrit : l&apos;appareil a un canal que le formulaire ne peut pas afficher ; réglez d&apos;abord Canal sur la valeur voulue.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a spreading factor that the form cannot show; set SF to the value you want first.</source>
        <translation>Rien n&apos;a été écrit : l&apos;appareil a un facteur d&apos;étalement que le formulaire ne peut pas afficher ; réglez d&apos;abord SF sur la valeur voulue.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n&apos;a été écrit : %1</translation>
    </message>
    <message>
        <source>Written, but not read back: the tool was closing.</source>
        <translation>Écrit, mais pas relu : l&apos;outil se fermait.</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (envoyé %2, l&apos;appareil a %3)</translation>
    </message>
    <message>
        <source>Written, but the unit did not take: %1.</source>
        <translation>Écrit, mais l&apos;appareil n&apos;a pas pris : %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1. Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Écrit, mais pas vérifié : %1. Donnez un autre ID local à cet appareil ; « Site Units… » affiche les deux.</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings.</source>
        <translation>Écrit et vérifié : l&apos;appareil avait déjà ces réglages.</translation>
    </message>
    <message>
        <source>Written and verified: %1.</source>
        <translation>Écrit et vérifié : %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: the unit did not answer for %1 s after its reboot. Click Read Device to see what it holds.</source>
        <translation>Écrit, mais pas vérifié : l&apos;appareil n&apos;a pas répondu pendant %1 s après son redémarrage. Cliquez sur « Lire l&apos;appareil » pour voir ce qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1</source>
        <translation>Écrit, mais pas vérifié : %1</translation>
    </message>
    <message numerus="yes">
        <source>all %n commands were sent, but not the reboot</source>
        <translation>
            <numerusform>la %n commande a été envoyée, mais pas le redémarrage</numerusform>
            <numerusform>les %n commandes ont toutes été envoyées, mais pas le redémarrage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands were sent, the last &quot;%2&quot;</source>
        <translation>
            <numerusform>%1 commande sur %n envoyée, la dernière « %2 »</numerusform>
            <numerusform>%1 commandes sur %n envoyées, la dernière « %2 »</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in part: %1; then: %2 Click Read Device to see what the unit holds.</source>
        <translation>Écrit en partie : %1 ; puis : %2 Cliquez sur « Lire l&apos;appareil » pour voir ce que contient l&apos;appareil.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID.</source>
        <translation>Identité non vérifiée : un appareil en mode Radio ne donne pas d&apos;ID local.</translation>
    </message>
    <message>
        <source>Channel 0 was sent as 1: the unit has no channel 0.</source>
        <translation>Le canal 0 a été envoyé comme 1 : l&apos;appareil n&apos;a pas de canal 0.</translation>
    </message>
    <message>
        <source>Nothing was written: choose RUDI or Radio as the transmission mode first.</source>
        <translation>Rien n&apos;a été écrit : choisissez d&apos;abord RUDI ou Radio comme mode de transmission.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Cannot write the record %1: %2</source>
        <translation>Impossible d&apos;écrire la trace %1 : %2</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk</source>
        <translation>la ligne ne peut pas être écrite sur le disque</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk: %1</source>
        <translation>la ligne ne peut pas être écrite sur le disque : %1</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Cannot open the registry %1: %2</source>
        <translation>Impossible d&apos;ouvrir le registre %1 : %2</translation>
    </message>
    <message>
        <source>there is no registry file there (a new registry is made only when asked for)</source>
        <translation>il n&apos;y a pas de fichier de registre à cet endroit (un nouveau registre n&apos;est créé que sur demande)</translation>
    </message>
    <message>
        <source>The registry %1 was used from a second thread; each thread takes a registry object of its own</source>
        <translation>Le registre %1 a été utilisé depuis un second thread ; chaque thread prend son propre objet registre</translation>
    </message>
    <message>
        <source>this build of lora-config has no PostgreSQL support; give the path of an SQLite file instead</source>
        <translation>cette version de lora-config ne gère pas PostgreSQL ; indiquez plutôt le chemin d&apos;un fichier SQLite</translation>
    </message>
    <message>
        <source>Qt&apos;s SQL driver %1 is not installed</source>
        <translation>le pilote SQL %1 de Qt n&apos;est pas installé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>it lies on a network file system (%1), where SQLite&apos;s file locks are not safe. Stations that share a registry share a PostgreSQL server: give its location (postgresql://host/database) instead</source>
        <translation>il se trouve sur un système de fichiers réseau (%1), où les verrous de fichier de SQLite ne sont pas sûrs. Les postes qui partagent un registre partagent un serveur PostgreSQL : indiquez plutôt son adresse (postgresql://hôte/base)</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: reserved %3</source>
        <translation>L&apos;ID local %1 du réseau %2 est à un autre appareil : réservé %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: commissioned %3</source>
        <translation>L&apos;ID local %1 du réseau %2 est à un autre appareil : mis en service %3</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID réseau</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>first local ID</source>
        <translation>premier ID local</translation>
    </message>
    <message>
        <source>last local ID</source>
        <translation>dernier ID local</translation>
    </message>
    <message>
        <source>The step %1 is not 1 to 65535</source>
        <translation>Le pas %1 n&apos;est pas entre 1 et 65535</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3, which the unit on the line does not hold</source>
        <translation>L&apos;étiquette %1 est à un autre appareil : réseau %2, ID local %3, que l&apos;appareil sur la ligne ne porte pas</translation>
    </message>
    <message>
        <source>No local ID of network %1 is free from %2 by %3 up to %4</source>
        <translation>Aucun ID local du réseau %1 n&apos;est libre de %2 par pas de %3 jusqu&apos;à %4</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open: someone released it while the unit was written. Check the network for duplicates</source>
        <translation>La réservation de l&apos;ID local %1 dans le réseau %2 n&apos;est plus ouverte : quelqu&apos;un l&apos;a libérée pendant l&apos;écriture de l&apos;appareil. Vérifiez les doublons du réseau</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: something went out to the unit, which may hold the ID now</source>
        <translation>L&apos;ID local %1 du réseau %2 n&apos;est pas libéré : quelque chose est parti vers l&apos;appareil, qui peut porter l&apos;ID maintenant</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open</source>
        <translation>La réservation de l&apos;ID local %1 dans le réseau %2 n&apos;est plus ouverte</translation>
    </message>
    <message>
        <source>No reservation of local ID %1 in network %2 is open</source>
        <translation>Aucune réservation de l&apos;ID local %1 dans le réseau %2 n&apos;est ouverte</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: operation %3 since it was reserved says a unit may hold it</source>
        <translation>L&apos;ID local %1 du réseau %2 n&apos;est pas libéré : l&apos;opération %3 depuis sa réservation dit qu&apos;un appareil peut le porter</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: it was reserved %3 s ago at %4, and a write may take up to %5 s; it may still be going</source>
        <translation>L&apos;ID local %1 du réseau %2 n&apos;est pas libéré : il a été réservé il y a %3 s au poste %4, et une écriture peut durer jusqu&apos;à %5 s ; elle est peut-être encore en cours</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: %2</source>
        <translation>Impossible de garder l&apos;appel dans le journal du registre %1 : %2</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: its folder cannot be made</source>
        <translation>Impossible de garder l&apos;appel dans le journal du registre %1 : son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: another program holds it</source>
        <translation>Impossible de garder l&apos;appel dans le journal du registre %1 : un autre programme le tient</translation>
    </message>
    <message>
        <source>another program holds the registry journal</source>
        <translation>un autre programme tient le journal du registre</translation>
    </message>
    <message>
        <source>The plan of network %1 in the registry %2 holds a profile this version cannot read: %3</source>
        <translation>Le plan du réseau %1 dans le registre %2 contient un profil que cette version ne sait pas lire : %3</translation>
    </message>
    <message>
        <source>A replacement needs the old unit&apos;s label and another, new one</source>
        <translation>Un remplacement demande l&apos;étiquette de l&apos;ancien appareil et une autre, nouvelle</translation>
    </message>
    <message>
        <source>The label %1 is no row of the plan of network %2</source>
        <translation>L&apos;étiquette %1 n&apos;est aucune ligne du plan du réseau %2</translation>
    </message>
    <message>
        <source>The label %1 is another row&apos;s of the plan of network %2 (row %3)</source>
        <translation>L&apos;étiquette %1 est à une autre ligne du plan du réseau %2 (ligne %3)</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3</source>
        <translation>L&apos;étiquette %1 est à un autre appareil : réseau %2, ID local %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: %3</source>
        <translation>L&apos;ID local %1 du réseau %2 est à un autre appareil : %3</translation>
    </message>
    <message>
        <source>Nothing was copied: local ID %1 of network %2 is a unit&apos;s in the registry %3 already: %4</source>
        <translation>Rien n&apos;a été copié : l&apos;ID local %1 du réseau %2 est déjà à un appareil dans le registre %3 : %4</translation>
    </message>
    <message>
        <source>Nothing was copied: the registry %1 holds a plan of network %2 already</source>
        <translation>Rien n&apos;a été copié : le registre %1 contient déjà un plan du réseau %2</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: a newer version of this tool made it (schema %2; this one knows %3)</source>
        <translation>Impossible d&apos;ouvrir le registre %1 : une version plus récente de cet outil l&apos;a créé (schéma %2 ; celle-ci connaît %3)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry (%2)</source>
        <translation>Impossible d&apos;ouvrir le registre %1 : il ne contient aucun registre (%2)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry yet</source>
        <translation>Impossible d&apos;ouvrir le registre %1 : il ne contient encore aucun registre</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>arrêté sur demande</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>nothing takes connections there</source>
        <translation>rien n&apos;accepte de connexions à cet endroit</translation>
    </message>
    <message>
        <source>the registry did not answer in time; nothing was changed there</source>
        <translation>le registre n&apos;a pas répondu à temps ; rien n&apos;y a été changé</translation>
    </message>
    <message>
        <source>stopped on request; nothing was changed there</source>
        <translation>arrêté sur demande ; rien n&apos;y a été changé</translation>
    </message>
    <message>
        <source>another station kept it locked</source>
        <translation>un autre poste l&apos;a gardé verrouillé</translation>
    </message>
    <message>
        <source>the file or its folder takes no writes</source>
        <translation>le fichier ou son dossier n&apos;accepte pas d&apos;écriture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the file is not a registry</source>
        <translation>le fichier n&apos;est pas un registre</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full</source>
        <translation>le disque du serveur est plein</translation>
    </message>
    <message>
        <source>the database takes no writes from this user</source>
        <translation>la base n&apos;accepte pas d&apos;écriture de cet utilisateur</translation>
    </message>
    <message>
        <source>the server refused the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>le serveur a refusé la connexion de l&apos;utilisateur (le mot de passe vient de ~/.pgpass ou d&apos;un fichier de service)</translation>
    </message>
    <message>
        <source>the database does not exist</source>
        <translation>la base n&apos;existe pas</translation>
    </message>
    <message>
        <source>no server answers</source>
        <translation>aucun serveur ne répond</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>la connexion au serveur a échoué</translation>
    </message>
    <message>
        <source>the server refused the connection: the database, the user or the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>le serveur a refusé la connexion : la base, l&apos;utilisateur ou l&apos;identification (le mot de passe vient de ~/.pgpass ou d&apos;un fichier de service)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: %3</source>
        <translation>Impossible de %1 dans le registre %2 : %3</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not 1 to 4 hex digits</source>
        <translation>Valeur incorrecte (%1) : « %2 » n&apos;est pas formé de 1 à 4 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: other stations kept getting in the way (%3)</source>
        <translation>Impossible de %1 dans le registre %2 : d&apos;autres postes se sont sans cesse interposés (%3)</translation>
    </message>
</context>
<context>
    <name>RegistryLocation</name>
    <message>
        <source>The registry location holds a password, and the location is kept in the settings: put the password in the PostgreSQL password file (~/.pgpass) or a service file (PGSERVICE) instead</source>
        <translation>L&apos;adresse du registre contient un mot de passe, et l&apos;adresse est gardée dans les réglages : mettez plutôt le mot de passe dans le fichier de mots de passe de PostgreSQL (~/.pgpass) ou un fichier de service (PGSERVICE)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no &quot;=&quot;</source>
        <translation>« %1 » dans l&apos;adresse du registre n&apos;a pas de « = »</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location has no closing quote</source>
        <translation>La valeur de « %1 » dans l&apos;adresse du registre n&apos;a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>The registry location names more than one server</source>
        <translation>L&apos;adresse du registre nomme plus d&apos;un serveur</translation>
    </message>
    <message>
        <source>The server address in the registry location has no &quot;]&quot;</source>
        <translation>L&apos;adresse du serveur dans l&apos;adresse du registre n&apos;a pas de « ] »</translation>
    </message>
    <message>
        <source>The registry location&apos;s server is not host:port</source>
        <translation>Le serveur de l&apos;adresse du registre n&apos;est pas de la forme hôte:port</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no value</source>
        <translation>« %1 » dans l&apos;adresse du registre n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>The registry location has &quot;%1&quot;, which is not a keyword this tool passes to the PostgreSQL client</source>
        <translation>L&apos;adresse du registre contient « %1 », qui n&apos;est pas un mot-clé que cet outil transmet au client PostgreSQL</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location holds &quot;;&quot;</source>
        <translation>La valeur de « %1 » dans l&apos;adresse du registre contient « ; »</translation>
    </message>
    <message>
        <source>The registry location&apos;s server &quot;%1&quot; is not a host name, an address or a folder</source>
        <translation>Le serveur « %1 » de l&apos;adresse du registre n&apos;est ni un nom d&apos;hôte, ni une adresse, ni un dossier</translation>
    </message>
    <message>
        <source>The registry location&apos;s port &quot;%1&quot; is not a port number</source>
        <translation>Le port « %1 » de l&apos;adresse du registre n&apos;est pas un numéro de port</translation>
    </message>
    <message>
        <source>The registry location&apos;s database name &quot;%1&quot; is not a name</source>
        <translation>Le nom de base « %1 » de l&apos;adresse du registre n&apos;est pas un nom</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>serveur local</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2</source>
        <translation>base PostgreSQL %1 sur %2</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3</source>
        <translation>base PostgreSQL %1 sur %2:%3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2 as %3</source>
        <translation>base PostgreSQL %1 sur %2 en tant que %3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3 as %4</source>
        <translation>base PostgreSQL %1 sur %2:%3 en tant que %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a registry location: a PostgreSQL server is given as postgresql://user@host/database, a file by its path</source>
        <translation>« %1 » n&apos;est pas une adresse de registre : un serveur PostgreSQL s&apos;indique par postgresql://utilisateur@hôte/base, un fichier par son chemin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the PostgreSQL keyword &quot;%2&quot; but is not a connection string (keyword=value pairs only)</source>
        <translation>« %1 » contient le mot-clé PostgreSQL « %2 » mais n&apos;est pas une chaîne de connexion (paires mot-clé=valeur seulement)</translation>
    </message>
    <message>
        <source>--registry: no location given</source>
        <translation>--registry : aucune adresse indiquée</translation>
    </message>
    <message>
        <source>the registry chosen in the window</source>
        <translation>le registre choisi dans la fenêtre</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the registry location given (it holds a password)</source>
        <translation>l&apos;adresse de registre indiquée (elle contient un mot de passe)</translation>
    </message>
</context>
<context>
    <name>RegistryTask</name>
    <message>
        <source>reserve a local ID</source>
        <translation>réserver un ID local</translation>
    </message>
    <message>
        <source>look up a label</source>
        <translation>rechercher une étiquette</translation>
    </message>
    <message>
        <source>settle a local ID</source>
        <translation>attribuer définitivement un ID local</translation>
    </message>
    <message>
        <source>record a unit</source>
        <translation>enregistrer un appareil</translation>
    </message>
    <message>
        <source>commit a local ID</source>
        <translation>valider un ID local</translation>
    </message>
    <message>
        <source>release a local ID</source>
        <translation>libérer un ID local</translation>
    </message>
    <message>
        <source>release an open reservation</source>
        <translation>libérer une réservation ouverte</translation>
    </message>
    <message>
        <source>check a fixed local ID</source>
        <translation>vérifier un ID local fixe</translation>
    </message>
    <message>
        <source>import the local-ID counters</source>
        <translation>importer les compteurs d&apos;ID locaux</translation>
    </message>
    <message>
        <source>record an operation</source>
        <translation>enregistrer une opération</translation>
    </message>
    <message>
        <source>read the operations</source>
        <translation>lire les opérations</translation>
    </message>
    <message>
        <source>store the plan</source>
        <translation>enregistrer le plan</translation>
    </message>
    <message>
        <source>read the plan</source>
        <translation>lire le plan</translation>
    </message>
    <message>
        <source>list the replacements</source>
        <translation>lister les remplacements</translation>
    </message>
    <message>
        <source>replace a unit</source>
        <translation>remplacer un appareil</translation>
    </message>
    <message>
        <source>read for the copy</source>
        <translation>lire pour la copie</translation>
    </message>
    <message>
        <source>copy into</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>look up a unit</source>
        <translation>rechercher un appareil</translation>
    </message>
    <message>
        <source>check the registry</source>
        <translation>vérifier les données</translation>
    </message>
    <message>
        <source>list the units</source>
        <translation>lister les appareils</translation>
    </message>
    <message>
        <source>list the networks</source>
        <translation>lister les réseaux</translation>
    </message>
    <message>
        <source>export the registry</source>
        <translation>exporter les données</translation>
    </message>
    <message>
        <source>write</source>
        <translation>écrire</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The registry %1 holds no network yet</source>
        <translation>Le registre %1 ne contient encore aucun réseau</translation>
    </message>
    <message>
        <source>The registry %1 holds %2 networks; choose one: %3</source>
        <translation>Le registre %1 contient %2 réseaux ; choisissez-en un : %3</translation>
    </message>
    <message>
        <source>The registry %1 has no network &quot;%2&quot;; it has: %3</source>
        <translation>Le registre %1 n&apos;a pas de réseau « %2 » ; il a : %3</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Handover report</source>
        <translation>Rapport de réception</translation>
    </message>
    <message>
        <source>Handover report of network %1</source>
        <translation>Rapport de réception du réseau %1</translation>
    </message>
    <message>
        <source>Units read or written since</source>
        <translation>Appareils lus ou écrits depuis le</translation>
    </message>
    <message>
        <source>First day of the report</source>
        <translation>Premier jour du rapport</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Enregistrer PDF…</translation>
    </message>
    <message>
        <source>Writes the report as a PDF file to a file you choose</source>
        <translation>Écrit le rapport en PDF dans un fichier de votre choix</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Enregistrer HTML…</translation>
    </message>
    <message>
        <source>Writes the report as a web page to a file you choose</source>
        <translation>Écrit le rapport en page web dans un fichier de votre choix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Ferme la fenêtre</translation>
    </message>
    <message>
        <source>Save the handover report as</source>
        <translation>Enregistrer le rapport de réception sous</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Pages web (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Saved %1 (units: %2, verified: %3; fingerprint %4)</source>
        <translation>Enregistré : %1 (appareils : %2, vérifiés : %3 ; empreinte %4)</translation>
    </message>
</context>
<context>
    <name>RunFiles</name>
    <message>
        <source>--log %1 is %2: give the log a file of its own; nothing was done.</source>
        <translation>--log %1 est %2 : donnez au journal un fichier à lui ; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>le profil %1</translation>
    </message>
    <message>
        <source>a record file</source>
        <translation>un fichier de traces</translation>
    </message>
    <message>
        <source>the record file %1</source>
        <translation>le fichier de traces %1</translation>
    </message>
    <message>
        <source>%1; nothing was written to any unit.</source>
        <translation>%1 ; rien n&apos;a été écrit sur aucun appareil.</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>impossible d&apos;écrire le journal %1 : %2</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Transmission Mode</source>
        <translation>Mode de transmission</translation>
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
        <source>Network ID</source>
        <translation>ID réseau</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destination</translation>
    </message>
    <message>
        <source>Multicast Destination IDs</source>
        <translation>ID destination multicast</translation>
    </message>
    <message>
        <source>transmission mode</source>
        <translation>mode de transmission</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>spreading factor</source>
        <translation>facteur d&apos;étalement</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID réseau</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>cast mode</source>
        <translation>diffusion</translation>
    </message>
    <message>
        <source>destination ID</source>
        <translation>ID destination</translation>
    </message>
    <message>
        <source>multicast list</source>
        <translation>liste multicast</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destination multicast %1</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Site Units</source>
        <translation>Appareils du site</translation>
    </message>
    <message>
        <source>Site Units: network %1</source>
        <translation>Appareils du site : réseau %1</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>this computer&apos;s file; or postgresql://user@server/site for a shared one</source>
        <translation>fichier local ; ou postgresql://user@server/site si partagé</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Uses the registry named in the field</source>
        <translation>Utilise le registre indiqué dans le champ</translation>
    </message>
    <message>
        <source>New Registry…</source>
        <translation>Nouveau registre…</translation>
    </message>
    <message>
        <source>Makes a new, empty registry file and uses it</source>
        <translation>Crée un nouveau fichier de registre vide et l&apos;utilise</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>this computer&apos;s name</source>
        <translation>nom de cet ordinateur</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>The network&apos;s units, today&apos;s first</source>
        <translation>Les appareils du réseau, ceux du jour en premier</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Lists local IDs two units hold and reservations left open</source>
        <translation>Liste les ID locaux que deux appareils ont et les réservations restées ouvertes</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter CSV…</translation>
    </message>
    <message>
        <source>Writes every read and write of the network to a CSV file</source>
        <translation>Écrit chaque lecture et écriture du réseau dans un fichier CSV</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Rapport…</translation>
    </message>
    <message>
        <source>Makes the handover report of the network</source>
        <translation>Fait le rapport de réception du réseau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Ferme la liste</translation>
    </message>
    <message>
        <source>The profile names no network ID: open a profile that sets one, or Apply to a unit first.</source>
        <translation>Le profil ne donne pas d&apos;ID réseau : ouvrez un profil qui en fixe un, ou appliquez d&apos;abord à un appareil.</translation>
    </message>
    <message>
        <source>reserved, open</source>
        <translation>réservé, ouvert</translation>
    </message>
    <message>
        <source>duplicate: %1</source>
        <translation>doublon : %1</translation>
    </message>
    <message>
        <source>No unit of network %1 in the registry yet.</source>
        <translation>Aucun appareil du réseau %1 dans le registre pour l&apos;instant.</translation>
    </message>
    <message numerus="yes">
        <source>%n units of network %1 in the registry %2.</source>
        <translation>
            <numerusform>%n appareil du réseau %1 dans le registre %2.</numerusform>
            <numerusform>%n appareils du réseau %1 dans le registre %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Aucun ID local n&apos;est tenu par deux appareils, et aucune réservation n&apos;est ouverte.</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units: %2.</source>
        <translation>
            <numerusform>L&apos;ID local %1 est tenu par %n appareil : %2.</numerusform>
            <numerusform>L&apos;ID local %1 est tenu par %n appareils : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open of unknown age, at %2 (%3, port %4).</source>
        <translation>L&apos;ID local %1 est réservé et ouvert depuis une durée inconnue, au poste %2 (%3, port %4).</translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open for %2 s by the registry&apos;s clock, at %3 (%4, port %5).</source>
        <translation>L&apos;ID local %1 est réservé et ouvert depuis %2 s selon l&apos;horloge du registre, au poste %3 (%4, port %5).</translation>
    </message>
    <message>
        <source>operation %1 (%2 at %3, %4)</source>
        <translation>opération %1 (%2 au poste %3, %4)</translation>
    </message>
    <message>
        <source>A unit may hold it: %1. Read that unit.</source>
        <translation>Un appareil l&apos;a peut-être : %1. Lisez cet appareil.</translation>
    </message>
    <message>
        <source>Its write may still be going.</source>
        <translation>Son écriture est peut-être encore en cours.</translation>
    </message>
    <message>
        <source>A run stopped during a write. Read the unit on that port to see whether it holds the ID.</source>
        <translation>Un passage s&apos;est arrêté pendant une écriture. Lisez l&apos;appareil sur ce port pour voir s&apos;il a l&apos;ID.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? Only if no unit holds it: a unit written in part may.</source>
        <translation>Libérer l&apos;ID local %1 du réseau %2 ? Seulement si aucun appareil ne l&apos;a : un appareil à moitié écrit peut l&apos;avoir.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? The operations listed say a unit may hold it: only if you read that unit and it holds another ID.</source>
        <translation>Libérer l&apos;ID local %1 du réseau %2 ? Les opérations listées disent qu&apos;un appareil peut l&apos;avoir : seulement si vous avez lu cet appareil et qu&apos;il a un autre ID.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non exporté : %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <source>Now using the registry %1.</source>
        <translation>Utilise maintenant le registre %1.</translation>
    </message>
    <message>
        <source>Made the registry %1; it is in use.</source>
        <translation>Registre %1 créé ; il est utilisé.</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>non pris</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflit</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lu</translation>
    </message>
</context>
<context>
    <name>SiteWrite</name>
    <message>
        <source>%1, reserved %2</source>
        <translation>%1, réservé le %2</translation>
    </message>
    <message>
        <source>%1, commissioned %2</source>
        <translation>%1, mis en service le %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 au poste %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>%1, label %2</source>
        <translation>%1, étiquette %2</translation>
    </message>
    <message>
        <source>%1 (registry %2)</source>
        <translation>%1 (registre %2)</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, which %3 holds too</source>
        <translation>l&apos;appareil porte l&apos;ID local %1 du réseau %2, que %3 porte aussi</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>l&apos;étiquette donnée maintenant est %1, celle du registre %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>ses autres réglages diffèrent du profil</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID</source>
        <translation>l&apos;appareil porte l&apos;ID local %1 du réseau %2, déjà attribué : %3 ; %4, c&apos;est donc peut-être cet appareil ou un second appareil avec le même ID</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds local ID %2 of network %3, which is %4; this write is for %5. Another unit is on the adapter</source>
        <translation>Seul le mode a été écrit : après son redémarrage, l&apos;appareil sur %1 porte l&apos;ID local %2 du réseau %3, c&apos;est-à-dire %4 ; cette écriture est pour %5. Un autre appareil est sur l&apos;adaptateur</translation>
    </message>
    <message>
        <source>a unit with no label</source>
        <translation>un appareil sans étiquette</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>l&apos;étiquette %1</translation>
    </message>
</context>
<context>
    <name>StationSession</name>
    <message>
        <source>Cannot write the record %1: stopped on request while its row was being written; the record folder did not answer, and the row may be missing</source>
        <translation>Impossible d&apos;écrire la trace %1 : arrêté sur demande pendant l&apos;écriture de sa ligne ; le dossier des traces n&apos;a pas répondu, et la ligne manque peut-être</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>What the last operation did</source>
        <translation>Ce qu&apos;a fait la dernière opération</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>✖ Error: </source>
        <translation>✖ Erreur : </translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Released local ID %1 of network %2 in the registry %3.</source>
        <translation>ID local %1 du réseau %2 libéré dans le registre %3.</translation>
    </message>
    <message>
        <source>%1: not in the registry yet: %2; kept in the journal, and sent on the next call to the registry</source>
        <translation>%1 : pas encore dans le registre : %2 ; gardé dans le journal, et envoyé au prochain appel au registre</translation>
    </message>
    <message>
        <source>%1: not in the registry: %2</source>
        <translation>%1 : pas dans le registre : %2</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registre : %1</translation>
    </message>
    <message>
        <source>the location chosen in the window (Site Units)</source>
        <translation>l&apos;adresse choisie dans la fenêtre (Site Units)</translation>
    </message>
    <message>
        <source>%1. Correct %2, or make a new registry there with &apos;%3 registry init %4&apos;</source>
        <translation>%1. Corrigez %2, ou créez-y un nouveau registre avec « %3 registry init %4 »</translation>
    </message>
    <message>
        <source>%1 is a registry already; nothing was changed.</source>
        <translation>%1 est déjà un registre ; rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Made the registry %1.</source>
        <translation>Registre %1 créé.</translation>
    </message>
    <message>
        <source>network %1 has no plan in the registry %2; see &apos;%3 plan import&apos;</source>
        <translation>le réseau %1 n&apos;a pas de plan dans le registre %2 ; voir « %3 plan import »</translation>
    </message>
    <message>
        <source>--replaces %1: network %2 has no plan; a replacement takes a planned unit&apos;s row</source>
        <translation>--replaces %1 : le réseau %2 n&apos;a pas de plan ; un remplacement reprend la ligne d&apos;un appareil du plan</translation>
    </message>
    <message>
        <source>--if-done renumber: network %1 has a plan, and a planned unit&apos;s row gives its local ID</source>
        <translation>--if-done renumber : le réseau %1 a un plan, et la ligne d&apos;un appareil du plan donne son ID local</translation>
    </message>
    <message numerus="yes">
        <source>the plan of network %1 has %n finding(s), the first %2; no unit of it is written until the plan is corrected (see &apos;%3 plan check --network %1&apos;)</source>
        <translation>
            <numerusform>le plan du réseau %1 a %n constat : %2 ; aucun de ses appareils n&apos;est écrit tant que le plan n&apos;est pas corrigé (voir « %3 plan check --network %1 »)</numerusform>
            <numerusform>le plan du réseau %1 a %n constats, le premier : %2 ; aucun de ses appareils n&apos;est écrit tant que le plan n&apos;est pas corrigé (voir « %3 plan check --network %1 »)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: the unit %1 (local ID %2 of network %3) is on %4; a unit still on the line is not replaced. Take it off, or write it by its own label</source>
        <translation>Rien n&apos;a été envoyé : l&apos;appareil %1 (ID local %2 du réseau %3) est sur %4 ; un appareil encore en ligne n&apos;est pas remplacé. Le débrancher, ou l&apos;écrire avec sa propre étiquette</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Rien n&apos;a été envoyé : %1</translation>
    </message>
    <message>
        <source>cannot write the output to stdout: %1</source>
        <translation>impossible d&apos;écrire la sortie sur stdout : %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>--port %1 and --port %2 are one adapter (%3) with two labels, %4 and %5; give it once</source>
        <translation>--port %1 et --port %2 sont un même adaptateur (%3) avec deux étiquettes, %4 et %5 ; ne le donner qu&apos;une fois</translation>
    </message>
    <message>
        <source>--port %1 is the adapter of --port %2 (%3): used once, as %2</source>
        <translation>--port %1 est l&apos;adaptateur de --port %2 (%3) : utilisé une fois, comme %2</translation>
    </message>
    <message>
        <source>stopping: every unit is told to leave command mode and its port is closed…</source>
        <translation>arrêt : chaque appareil est invité à quitter le mode commande et son port est fermé…</translation>
    </message>
    <message numerus="yes">
        <source>local ID %1 cannot be given to %n units at once; give one port, or a counter rule in a profile</source>
        <translation>
            <numerusform>l&apos;ID local %1 ne peut pas être donné à %n appareil à la fois ; donner un seul port, ou une règle de compteur dans un profil</numerusform>
            <numerusform>l&apos;ID local %1 ne peut pas être donné à %n appareils à la fois ; donner un seul port, ou une règle de compteur dans un profil</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 names no network ID: a plan&apos;s network is its profile&apos;s</source>
        <translation>%1 ne donne pas d&apos;ID réseau : le réseau d&apos;un plan est celui de son profil</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>trop grand pour un plan</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n row(s) refused</source>
        <translation>
            <numerusform>rien n&apos;a été importé : %n ligne refusée</numerusform>
            <numerusform>rien n&apos;a été importé : %n lignes refusées</numerusform>
        </translation>
    </message>
    <message>
        <source>The new plan of network %1 changes:</source>
        <translation>Le nouveau plan du réseau %1 change :</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: run again with --yes to take the %n change(s)</source>
        <translation>
            <numerusform>rien n&apos;a été importé : relancer avec --yes pour prendre la %n modification</numerusform>
            <numerusform>rien n&apos;a été importé : relancer avec --yes pour prendre les %n modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the plan of network %1: %2, into the registry %3.</source>
        <translation>Plan du réseau %1 importé : %2, dans le registre %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n appareil</numerusform>
            <numerusform>%n appareils</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1, %2, %3 and %4 from %5 into %6.</source>
        <translation>Copié de %5 vers %6 : %1, %2, %3 et %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n network(s)</source>
        <translation>
            <numerusform>%n réseau</numerusform>
            <numerusform>%n réseaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s)</source>
        <translation>
            <numerusform>%n opération</numerusform>
            <numerusform>%n opérations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan row(s)</source>
        <translation>
            <numerusform>%n ligne de plan</numerusform>
            <numerusform>%n lignes de plan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings</source>
        <translation>Écrit et vérifié : l&apos;appareil avait déjà ces réglages</translation>
    </message>
    <message>
        <source>Nothing differs: nothing written</source>
        <translation>Aucune différence : rien écrit</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Écrit et vérifié : %1</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (envoyé %2, l&apos;appareil a %3)</translation>
    </message>
    <message>
        <source>%1 (not applied: the unit is in Radio mode)</source>
        <translation>%1 (non appliqué : l&apos;appareil est en mode Radio)</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Non pris : %1</translation>
    </message>
    <message>
        <source>Not taken: %1; not sent: %2</source>
        <translation>Non pris : %1 ; non envoyé : %2</translation>
    </message>
    <message>
        <source>Written, not verified: %1</source>
        <translation>Écrit, non vérifié : %1</translation>
    </message>
    <message>
        <source>the unit was not read back</source>
        <translation>l&apos;appareil n&apos;a pas été relu</translation>
    </message>
    <message>
        <source>Failed, nothing written: %1</source>
        <translation>Échec, rien écrit : %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Serial connection</source>
        <translation>Liaison série</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Vitesse en bauds</translation>
    </message>
    <message>
        <source>LoRa Transmission Mode</source>
        <translation>Mode de transmission LoRa</translation>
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
        <source>Network ID</source>
        <translation>ID réseau</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destination</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destination multicast %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings on the chosen port into the form (F5, Alt+R)</source>
        <translation>Lit les réglages de l&apos;appareil sur le port choisi dans le formulaire (F5, Alt+R)</translation>
    </message>
    <message>
        <source>Writes the transmission mode to the unit, reboots it and reads it back (Alt+T)</source>
        <translation>Écrit le mode de transmission dans l&apos;appareil, le redémarre et le relit (Alt+T)</translation>
    </message>
    <message>
        <source>Lists the serial ports again, after an adapter was plugged in (Alt+C)</source>
        <translation>Liste à nouveau les ports série, après le branchement d&apos;un adaptateur (Alt+C)</translation>
    </message>
    <message>
        <source>Writes the settings of the form to the unit, reboots it and reads it back (Alt+U)</source>
        <translation>Écrit les réglages du formulaire dans l&apos;appareil, le redémarre et les relit (Alt+U)</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>%1 can only be set on a unit in RUDI mode, and this write leaves the unit in Radio mode</source>
        <translation>%1 ne se règle que sur un appareil en mode RUDI, et cette écriture laisse l&apos;appareil en mode Radio</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds %2 %3, but the unit read before held %4. Another unit is on the adapter</source>
        <translation>Seul le mode a été écrit : après son redémarrage, l&apos;appareil sur %1 a %2 %3, mais l&apos;appareil lu avant avait %4. Un autre appareil est sur l&apos;adaptateur</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>List the serial ports: name, description, maker, USB vendor and product ID, serial number.</source>
        <translation>Lister les ports série : nom, description, fabricant, ID USB du fabricant et du produit, numéro de série.</translation>
    </message>
    <message>
        <source>Read the unit&apos;s settings. Nothing is written.</source>
        <translation>Lire les réglages de l&apos;appareil. Rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>Write the named settings only, as apply does with a profile that holds just those.</source>
        <translation>Écrire seulement les réglages nommés, comme apply avec un profil qui ne contient qu&apos;eux.</translation>
    </message>
    <message>
        <source>List local IDs that two units of a network hold, and reservations left open, from the unit registry.</source>
        <translation>Lister les ID locaux que deux appareils d&apos;un réseau portent, et les réservations restées ouvertes, d&apos;après le registre des appareils.</translation>
    </message>
    <message>
        <source>Every read and write in the unit registry as CSV (UTF-8), for a spreadsheet.</source>
        <translation>Chaque lecture et écriture du registre des appareils en CSV (UTF-8), pour un tableur.</translation>
    </message>
    <message>
        <source>Give back a local ID whose reservation a stopped run left open, once you know that no unit holds it. Refused while a run may still be writing it, or while an operation says a unit may hold it, unless --force names every such operation with --evidence.</source>
        <translation>Rendre un ID local dont la réservation est restée ouverte après un passage interrompu, une fois sûr qu&apos;aucun appareil ne le porte. Refusé tant qu&apos;un passage peut encore l&apos;écrire, ou qu&apos;une opération indique qu&apos;un appareil peut le porter, sauf si --force nomme chacune de ces opérations avec --evidence.</translation>
    </message>
    <message>
        <source>The handover report of a network from the unit registry: every unit read or written since a day, as found and as left, with totals.</source>
        <translation>Le rapport de réception d&apos;un réseau d&apos;après le registre des appareils : chaque appareil lu ou écrit depuis un jour, tel que trouvé et tel que laissé, avec les totaux.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS]

Reads and configures LoRa radio units over USB serial adapters, one or many at once.

Commands:
</source>
        <translation>Usage : %1 COMMANDE [OPTIONS]

Lit et configure des modules radio LoRa par des adaptateurs USB-série, un ou plusieurs à la fois.

Commandes :
</translation>
    </message>
    <message>
        <source>
Common options:
  --port P      the serial port (repeat for several units at once)
  --baud B      1200, 2400, 4800 or 9600 (default 9600)
  --json        one JSON document on stdout instead of tables
  --quiet       no progress on stderr
  --log FILE    add the conversation to FILE, dated, with a heading per run
  --registry L  the unit registry: an SQLite file, or a PostgreSQL server as
                postgresql://user@host/db or &apos;host=... dbname=...&apos; (default:
                $LORA_CONFIG_REGISTRY, else the window&apos;s choice, else the file
                in the data folder); a file must exist: see &apos;registry init&apos;
  --operator N  the name recorded with every read and write (default: login)
  --station N   this station&apos;s name in the registry (default: the host name)
  --lang L      de, fr, es, it, pl or en (default: the system&apos;s language)
  -h, --help    help for the tool or a command
  -v, --version the version

Run &apos;%1 COMMAND --help&apos; for a command&apos;s options.

</source>
        <translation>
Options communes :
  --port P      le port série (à répéter pour plusieurs appareils à la fois)
  --baud B      1200, 2400, 4800 ou 9600 (par défaut 9600)
  --json        un document JSON sur stdout au lieu de tableaux
  --quiet       pas de progression sur stderr
  --log FILE    ajouter l&apos;échange à FILE, daté, avec un en-tête par passage
  --registry L  le registre des appareils : un fichier SQLite, ou un serveur
                PostgreSQL en postgresql://user@host/db ou &apos;host=... dbname=...&apos;
                (par défaut : $LORA_CONFIG_REGISTRY, sinon le choix de la
                fenêtre, sinon le fichier du dossier de données) ; un fichier
                doit exister : voir &apos;registry init&apos;
  --operator N  le nom noté avec chaque lecture et écriture (par défaut : le
                nom de connexion)
  --station N   le nom de ce poste dans le registre (par défaut : nom d&apos;hôte)
  --lang L      de, fr, es, it, pl ou en (par défaut : la langue du système)
  -h, --help    l&apos;aide de l&apos;outil ou d&apos;une commande
  -v, --version la version

&apos;%1 COMMANDE --help&apos; donne les options d&apos;une commande.

</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for usage.</source>
        <translation>Voir &apos;%1 --help&apos; pour l&apos;usage.</translation>
    </message>
    <message>
        <source>Run &apos;%1 %2 --help&apos; for usage.</source>
        <translation>Voir &apos;%1 %2 --help&apos; pour l&apos;usage.</translation>
    </message>
    <message>
        <source>--lang needs de, fr, es, it, pl or en</source>
        <translation>--lang attend de, fr, es, it, pl ou en</translation>
    </message>
    <message>
        <source>--lang %1: use de, fr, es, it, pl or en</source>
        <translation>--lang %1 : utiliser de, fr, es, it, pl ou en</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give a command before the options</source>
        <translation>donner la commande avant les options</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>The serial port; repeat it for several units at once.</source>
        <translation>Le port série ; à répéter pour plusieurs appareils à la fois.</translation>
    </message>
    <message>
        <source>The serial port.</source>
        <translation>Le port série.</translation>
    </message>
    <message>
        <source>1200, 2400, 4800 or 9600 (default 9600).</source>
        <translation>1200, 2400, 4800 ou 9600 (par défaut 9600).</translation>
    </message>
    <message>
        <source>The language of the messages: de, fr, es, it, pl or en (default: the system&apos;s). JSON, records and the registry stay in English.</source>
        <translation>La langue des messages : de, fr, es, it, pl ou en (par défaut : celle du système). Le JSON, les traces et le registre restent en anglais.</translation>
    </message>
    <message>
        <source>One JSON document on stdout.</source>
        <translation>Un document JSON sur stdout.</translation>
    </message>
    <message>
        <source>No progress on stderr.</source>
        <translation>Pas de progression sur stderr.</translation>
    </message>
    <message>
        <source>Add the whole conversation to the end of FILE, each line with its date, time and direction, between a heading and the run&apos;s outcome.</source>
        <translation>Ajouter tout l&apos;échange à la fin de FILE, chaque ligne avec sa date, son heure et son sens, entre un en-tête et le résultat du passage.</translation>
    </message>
    <message>
        <source>The unit registry: an SQLite file that exists, a postgresql:// URL or a libpq connection string (default: $%1, else the window&apos;s choice, else the file in the data folder). No password: the server&apos;s password file holds it.</source>
        <translation>Le registre des appareils : un fichier SQLite existant, une URL postgresql:// ou une chaîne de connexion libpq (par défaut : $%1, sinon le choix de la fenêtre, sinon le fichier du dossier de données). Pas de mot de passe : il est dans le fichier de mots de passe du serveur.</translation>
    </message>
    <message>
        <source>The name recorded with every read and write (default: the login name).</source>
        <translation>Le nom noté avec chaque lecture et écriture (par défaut : le nom de connexion).</translation>
    </message>
    <message>
        <source>This station&apos;s name, recorded with every reservation, read and write (default: the host name); two stations on one computer take two.</source>
        <translation>Le nom de ce poste, noté avec chaque réservation, lecture et écriture (par défaut : le nom d&apos;hôte) ; deux postes sur un ordinateur en prennent deux.</translation>
    </message>
    <message>
        <source>The label on the unit (its serial number, say), recorded with it; PORT=LABEL with several ports.</source>
        <translation>L&apos;étiquette de l&apos;appareil (son numéro de série, par exemple), notée avec lui ; PORT=LABEL avec plusieurs ports.</translation>
    </message>
    <message>
        <source>The local ID.</source>
        <translation>L&apos;ID local.</translation>
    </message>
    <message>
        <source>Release a reservation younger than the longest write, or one that operations say a unit may hold (each named with --evidence).</source>
        <translation>Libérer une réservation plus récente que la plus longue écriture, ou une que des opérations disent portée par un appareil (chacune nommée avec --evidence).</translation>
    </message>
    <message>
        <source>An operation that &apos;check&apos; lists for the reservation, looked at and found to leave no unit holding the ID. Once per operation.</source>
        <translation>Une opération que &apos;check&apos; liste pour la réservation, examinée et qui ne laisse aucun appareil porter l&apos;ID. Une fois par opération.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Écrire dans FILE au lieu de stdout.</translation>
    </message>
    <message>
        <source>The network&apos;s ID or name (default: the registry&apos;s only network).</source>
        <translation>L&apos;ID ou le nom du réseau (par défaut : le seul réseau du registre).</translation>
    </message>
    <message>
        <source>The first day, YYYY-MM-DD, from midnight local time (default: today).</source>
        <translation>Le premier jour, YYYY-MM-DD, depuis minuit heure locale (par défaut : aujourd&apos;hui).</translation>
    </message>
    <message>
        <source>The last moment, as a report prints it (default: now).</source>
        <translation>Le dernier instant, tel qu&apos;un rapport l&apos;imprime (par défaut : maintenant).</translation>
    </message>
    <message>
        <source>Write the report as an HTML page.</source>
        <translation>Écrire le rapport en page HTML.</translation>
    </message>
    <message>
        <source>Write the report as a PDF file (A4).</source>
        <translation>Écrire le rapport en fichier PDF (A4).</translation>
    </message>
    <message>
        <source>The profile file (JSON).</source>
        <translation>Le fichier de profil (JSON).</translation>
    </message>
    <message>
        <source>The settings to write.</source>
        <translation>Les réglages à écrire.</translation>
    </message>
    <message>
        <source>A new SQLite file&apos;s path, or a PostgreSQL database as --registry takes it elsewhere.</source>
        <translation>Le chemin d&apos;un nouveau fichier SQLite, ou une base PostgreSQL telle que --registry la prend ailleurs.</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Usage : %1 %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port attend un nom de port</translation>
    </message>
    <message>
        <source>no --port given</source>
        <translation>aucun --port donné</translation>
    </message>
    <message>
        <source>--baud %1: use 1200, 2400, 4800 or 9600</source>
        <translation>--baud %1 : utiliser 1200, 2400, 4800 ou 9600</translation>
    </message>
    <message>
        <source>--station needs a name</source>
        <translation>--station attend un nom</translation>
    </message>
    <message>
        <source>--label %1: with several ports, give PORT=LABEL for one of the --port names</source>
        <translation>--label %1 : avec plusieurs ports, donner PORT=LABEL pour l&apos;un des noms de --port</translation>
    </message>
    <message>
        <source>two labels for %1</source>
        <translation>deux étiquettes pour %1</translation>
    </message>
    <message>
        <source>--if-done %1: use keep or renumber</source>
        <translation>--if-done %1 : utiliser keep ou renumber</translation>
    </message>
    <message>
        <source>release needs --network and --local</source>
        <translation>release attend --network et --local</translation>
    </message>
    <message>
        <source>--evidence %1: give an operation&apos;s number as &apos;check&apos; lists it</source>
        <translation>--evidence %1 : donner le numéro d&apos;une opération tel que &apos;check&apos; le liste</translation>
    </message>
    <message>
        <source>--evidence goes with --force</source>
        <translation>--evidence va avec --force</translation>
    </message>
    <message>
        <source>--since %1: give a day as YYYY-MM-DD</source>
        <translation>--since %1 : donner un jour en YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--until %1: give a time as YYYY-MM-DDTHH:MM:SS+HH:MM</source>
        <translation>--until %1 : donner une heure en YYYY-MM-DDTHH:MM:SS+HH:MM</translation>
    </message>
    <message>
        <source>--html needs a file name</source>
        <translation>--html attend un nom de fichier</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf attend un nom de fichier</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no profile given</source>
        <translation>aucun profil donné</translation>
    </message>
    <message>
        <source>one profile only, not &quot;%1&quot;</source>
        <translation>un seul profil, pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no KEY=VALUE given</source>
        <translation>aucun KEY=VALUE donné</translation>
    </message>
    <message>
        <source>%1: cannot write the output to stdout
</source>
        <translation>%1 : impossible d&apos;écrire la sortie sur stdout
</translation>
    </message>
    <message>
        <source>Read the unit and show what differs from the profile (from its row, when the network has a plan). Nothing is written.</source>
        <translation>Lire l&apos;appareil et montrer ce qui diffère du profil (de sa ligne du plan, quand le réseau a un plan). Rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>Write what differs from the profile, reboot, read back and verify, on every port at once; one record row per port. A counter rule takes each unit&apos;s local ID from the unit registry; when the network has a plan, each unit gets its label&apos;s row.</source>
        <translation>Écrire ce qui diffère du profil, redémarrer, relire et vérifier, sur tous les ports à la fois ; une ligne de trace par port. Une règle de compteur prend l&apos;ID local de chaque appareil dans le registre des appareils ; quand le réseau a un plan, chaque appareil reçoit la ligne du plan de son étiquette.</translation>
    </message>
    <message>
        <source>Make a new, empty unit registry at LOCATION (an SQLite file, or the tables in a PostgreSQL database), or add everything one registry holds to another (a laptop&apos;s file to the site&apos;s server).</source>
        <translation>Créer un registre des appareils neuf et vide à LOCATION (un fichier SQLite, ou les tables d&apos;une base PostgreSQL), ou ajouter tout ce qu&apos;un registre contient à un autre (le fichier d&apos;un portable au serveur du site).</translation>
    </message>
    <message>
        <source>The network&apos;s site plan: import a CSV file of its units, write it back, check it as a whole, or show its progress.</source>
        <translation>Le plan d&apos;implantation du réseau : importer un fichier CSV de ses appareils, le réécrire en fichier, le vérifier dans son ensemble, ou montrer son avancement.</translation>
    </message>
    <message>
        <source>Exit status (with several ports, the worst: 5, 1, 7, 6, 9, 8, 4, 3, 0):
  0  every unit was read, or written and verified; check: nothing found
  1  a unit did not take a setting, or could not be verified after a write; check:
     a local ID held by two units, or a reservation left open; plan check and plan
     import: the plan has findings
  2  bad usage, a bad profile or a bad setting, a record that cannot be written, a
     --log file that is the profile or a record or cannot be opened, or a registry
     location that is not one; nothing was done; for report, a network the registry
     does not hold; for report and export, an output that is not a regular file
     (a FIFO, a device, a folder); for plan import, a refused row (&quot;row N: ...&quot;)
     or a change without --yes; for apply, a network whose plan has findings
  3  a port could not be opened
  4  a unit did not answer, could not be read (an unknown mode, an unreadable reply, a
     unit that kept sending), or is not the unit read; nothing was written to it
  5  interrupted (Ctrl+C, SIGTERM, SIGHUP) before the end, a record row being written
     included; the report says how far each unit got
  6  a unit&apos;s record row, its row in the registry or the --log file could not be
     written; the report says what happened to each unit; for report and export,
     the output file; for every command, stdout (a full disk, a closed pipe). A
     registry row that waits in the journal (&quot;registryPending&quot;) is sent on the
     next call to that registry
  7  a port was lost in the middle (adapter pulled); a unit being written may be
     half-written: the report says how far each write got
  8  the unit registry could not be used (not reached, not writable, no answer in
     time, no registry file at the location); nothing was written to the unit
  9  the registry refused the unit: its local ID is another unit&apos;s, or it was
     commissioned before and may be another unit (see --if-done), a counter is at
     its end, the label is not in the network&apos;s plan, or a replacement is refused;
     nothing was written to it; for registry copy, a pair the target holds
</source>
        <translation>Code de sortie (avec plusieurs ports, le pire : 5, 1, 7, 6, 9, 8, 4, 3, 0) :
  0  chaque appareil a été lu, ou écrit et vérifié ; check : rien trouvé
  1  un appareil n&apos;a pas pris un réglage, ou n&apos;a pas pu être vérifié après une
     écriture ; check : un ID local porté par deux appareils, ou une réservation
     restée ouverte ; plan check et plan import : le plan présente des anomalies
  2  mauvais usage, un profil ou un réglage erroné, une trace impossible à
     écrire, un fichier --log qui est le profil ou une trace ou ne s&apos;ouvre pas,
     ou un emplacement de registre qui n&apos;en est pas un ; rien n&apos;a été fait ;
     pour report, un réseau que le registre ne connaît pas ; pour report et
     export, une sortie qui n&apos;est pas un fichier ordinaire (une FIFO, un
     périphérique, un dossier) ; pour plan import, une ligne refusée
     (&quot;row N: ...&quot;) ou un changement sans --yes ; pour apply, un réseau dont le
     plan présente des anomalies
  3  un port n&apos;a pas pu être ouvert
  4  un appareil n&apos;a pas répondu, n&apos;a pas pu être lu (mode inconnu, réponse
     illisible, appareil qui émet sans arrêt), ou n&apos;est pas l&apos;appareil lu ;
     rien n&apos;y a été écrit
  5  interrompu (Ctrl+C, SIGTERM, SIGHUP) avant la fin, y compris pendant
     l&apos;écriture d&apos;une ligne de trace ; le rapport indique où en est chaque
     appareil
  6  la ligne de trace d&apos;un appareil, sa ligne dans le registre ou le fichier
     --log n&apos;a pas pu être écrit ; le rapport indique ce qui est arrivé à
     chaque appareil ; pour report et export, le fichier de sortie ; pour
     toute commande, stdout (disque plein, tube fermé). Une ligne de registre
     en attente dans le journal (&quot;registryPending&quot;) est envoyée au prochain
     appel à ce registre
  7  un port a été perdu en cours de route (adaptateur débranché) ; un
     appareil en cours d&apos;écriture peut être à moitié écrit : le rapport
     indique où en est chaque écriture
  8  le registre des appareils n&apos;a pas pu servir (injoignable, non inscriptible,
     pas de réponse à temps, pas de fichier de registre à l&apos;emplacement) ;
     rien n&apos;a été écrit sur l&apos;appareil
  9  le registre a refusé l&apos;appareil : son ID local est celui d&apos;un autre
     appareil, ou il a déjà été mis en service et peut être un autre appareil
     (voir --if-done), un compteur est épuisé, l&apos;étiquette n&apos;est pas dans le
     plan du réseau, ou un remplacement est refusé ; rien n&apos;y a été écrit ; pour
     registry copy, une paire (réseau, ID local) que le registre cible attribue
     déjà
</translation>
    </message>
    <message>
        <source>The label of a failed unit of the plan that this one (--label) replaces: it takes the old unit&apos;s row and local ID, and the old unit is retired. Other --port units are only read, to see that the old one is not among them.</source>
        <translation>L&apos;étiquette d&apos;un appareil défaillant du plan que celui-ci (--label) remplace : il prend la ligne du plan et l&apos;ID local de l&apos;ancien appareil, et l&apos;ancien est mis hors service. Les appareils des autres --port sont seulement lus, pour vérifier que l&apos;ancien n&apos;est pas parmi eux.</translation>
    </message>
    <message>
        <source>The profile that gives the plan&apos;s network ID and shared settings.</source>
        <translation>Le profil qui donne l&apos;ID réseau et les réglages communs du plan.</translation>
    </message>
    <message>
        <source>Take the changes a new import makes to the plan.</source>
        <translation>Accepter les changements qu&apos;un nouvel import apporte au plan.</translation>
    </message>
    <message>
        <source>import, export, check or status.</source>
        <translation>import, export, check ou status.</translation>
    </message>
    <message>
        <source>import: the plan&apos;s CSV file.</source>
        <translation>import : le fichier CSV du plan.</translation>
    </message>
    <message>
        <source>Make a registry, or copy one into another.</source>
        <translation>Créer un registre, ou en copier un dans un autre.</translation>
    </message>
    <message>
        <source>--replaces needs the old unit&apos;s label</source>
        <translation>--replaces attend l&apos;étiquette de l&apos;ancien appareil</translation>
    </message>
    <message>
        <source>give &apos;registry init LOCATION&apos; or &apos;registry copy FROM TO&apos;</source>
        <translation>donner &apos;registry init LOCATION&apos; ou &apos;registry copy FROM TO&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; or &apos;plan status&apos;</source>
        <translation>donner &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; ou &apos;plan status&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import FILE --profile PROFILE&apos;</source>
        <translation>donner &apos;plan import FILE --profile PROFILE&apos;</translation>
    </message>
    <message>
        <source>plan import needs --profile</source>
        <translation>plan import attend --profile</translation>
    </message>
    <message>
        <source>plan %1 needs --network</source>
        <translation>plan %1 attend --network</translation>
    </message>
    <message>
        <source>--profile and --yes go with plan import</source>
        <translation>--profile et --yes vont avec plan import</translation>
    </message>
    <message>
        <source>--output goes with plan export</source>
        <translation>--output va avec plan export</translation>
    </message>
    <message>
        <source>--replaces goes with one --label: the new unit&apos;s</source>
        <translation>--replaces va avec un seul --label : celui du nouvel appareil</translation>
    </message>
    <message>
        <source>--replaces gives the new unit the old unit&apos;s ID; --if-done renumber cannot go with it</source>
        <translation>--replaces donne au nouvel appareil l&apos;ID de l&apos;ancien ; --if-done renumber ne peut pas aller avec</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>non pris</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflit</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>lu seulement</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n&apos;a été écrit : %1</translation>
    </message>
    <message>
        <source>Run &apos;lora-config-cli read --port %1&apos; to see what it holds.</source>
        <translation>Lancez &apos;lora-config-cli read --port %1&apos; pour voir ce qu&apos;il contient.</translation>
    </message>
    <message>
        <source>Every setting went out, but the unit was not read back.</source>
        <translation>Tous les réglages ont été envoyés, mais l&apos;appareil n&apos;a pas été relu.</translation>
    </message>
    <message>
        <source>The unit is half-written: its mode was changed, its other settings were not.</source>
        <translation>L&apos;appareil est à moitié écrit : son mode a été changé, ses autres réglages non.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out after the mode change.</source>
        <translation>L&apos;appareil est à moitié écrit : %1 commandes de réglage sur %2 envoyées après le changement de mode.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out.</source>
        <translation>L&apos;appareil est à moitié écrit : %1 commandes de réglage sur %2 envoyées.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>non comparé</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <source>Already commissioned as %1</source>
        <translation>Déjà mis en service comme %1</translation>
    </message>
    <message>
        <source>Kept its local ID: already commissioned as %1</source>
        <translation>ID local conservé : déjà mis en service comme %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1</source>
        <translation>ID local du registre : %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1 (sent, not read back)</source>
        <translation>ID local du registre : %1 (envoyé, non relu)</translation>
    </message>
    <message>
        <source>CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. Give this unit another local ID; &apos;lora-config-cli check&apos; lists the two</source>
        <translation>CONFLIT : l&apos;ID local %1 du réseau %2 est aussi porté par un autre appareil : %3. Donnez un autre ID local à cet appareil ; &apos;lora-config-cli check&apos; liste les deux</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry</source>
        <translation>Identité non vérifiée : un appareil en mode Radio ne donne pas d&apos;ID local et n&apos;en a aucun au registre</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Relu</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>déjà en place</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NON ENVOYÉ</translation>
    </message>
    <message>
        <source>sent, not read back</source>
        <translation>envoyé, non relu</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>pris</translation>
    </message>
    <message>
        <source>NOT TAKEN</source>
        <translation>NON PRIS</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° série</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>nothing differs</source>
        <translation>aucune différence</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 réglage diffère</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ</source>
        <translation>
            <numerusform>%n réglage diffère</numerusform>
            <numerusform>%n réglages diffèrent</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Trace : %1</translation>
    </message>
    <message>
        <source>Registry: %1; kept in the journal, sent on the next call to the registry</source>
        <translation>Registre : %1 ; gardé dans le journal, envoyé au prochain appel au registre</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registre : %1</translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Aucun ID local n&apos;est porté par deux appareils, et aucune réservation n&apos;est ouverte.</translation>
    </message>
    <message numerus="yes">
        <source>Network %1: local ID %2 is held by %n units:</source>
        <translation>
            <numerusform>Réseau %1 : l&apos;ID local %2 est porté par %n appareil :</numerusform>
            <numerusform>Réseau %1 : l&apos;ID local %2 est porté par %n appareils :</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, of unknown age, at station %3 (%4, port %5).</source>
        <translation>Réseau %1 : l&apos;ID local %2 est réservé, depuis un temps inconnu, au poste %3 (%4, port %5).</translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, %3 s ago by the registry&apos;s clock, at station %4 (%5, port %6).</source>
        <translation>Réseau %1 : l&apos;ID local %2 est réservé, il y a %3 s selon l&apos;horloge du registre, au poste %4 (%5, port %6).</translation>
    </message>
    <message>
        <source>Evidence: operation %1, %2 at %3 on %4: %5</source>
        <translation>Preuve : opération %1, %2 au poste %3 le %4 : %5</translation>
    </message>
    <message>
        <source>Left open by a run that did not end; nothing since says a unit holds it. Once you know none does: lora-config-cli release --network %1 --local %2</source>
        <translation>Laissé ouvert par un passage qui n&apos;a pas abouti ; rien depuis n&apos;indique qu&apos;un appareil le porte. Une fois sûr qu&apos;aucun ne le porte : lora-config-cli release --network %1 --local %2</translation>
    </message>
    <message>
        <source>A unit may hold it: read the unit these operations name. Only when none holds it: lora-config-cli release --network %1 --local %2 --force %3</source>
        <translation>Un appareil peut le porter : lisez l&apos;appareil que ces opérations nomment. Seulement si aucun ne le porte : lora-config-cli release --network %1 --local %2 --force %3</translation>
    </message>
    <message>
        <source>Its write may still be going (a write takes up to %1 s): do not release it yet.</source>
        <translation>Son écriture est peut-être en cours (une écriture dure jusqu&apos;à %1 s) : ne le libérez pas encore.</translation>
    </message>
    <message>
        <source>Network %1, %2 to %3</source>
        <translation>Réseau %1, du %2 au %3</translation>
    </message>
    <message>
        <source>Network %1 (%2), %3 to %4</source>
        <translation>Réseau %1 (%2), du %3 au %4</translation>
    </message>
    <message>
        <source>Units %1: %2 verified, %3 not verified or written in part, %4 failed, %5 nothing needed, %6 read only</source>
        <translation>Appareils %1 : vérifiés %2, non vérifiés ou écrits en partie %3, en échec %4, sans rien à faire %5, lus seulement %6</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit</source>
        <translation>
            <numerusform>%n tentative n&apos;a rien envoyé à aucun appareil</numerusform>
            <numerusform>%n tentatives n&apos;ont rien envoyé à aucun appareil</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>duplicate ID</source>
        <translation>ID en double</translation>
    </message>
    <message>
        <source>reservation open</source>
        <translation>réservation ouverte</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units</source>
        <translation>
            <numerusform>L&apos;ID local %1 est porté par %n appareil</numerusform>
            <numerusform>L&apos;ID local %1 est porté par %n appareils</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and the write did not end (%2, %3)</source>
        <translation>L&apos;ID local %1 est réservé et l&apos;écriture n&apos;a pas abouti (%2, %3)</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Empreinte %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Vérifier : %1</translation>
    </message>
    <message>
        <source>%1: waiting</source>
        <translation>%1 : en attente</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1: plug the adapter in again and run &apos;lora-config-cli ports&apos; to see the ports.</source>
        <translation>%1 : rebranchez l&apos;adaptateur et lancez &apos;lora-config-cli ports&apos; pour voir les ports.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then run the command again.</source>
        <translation>%1 : éteignez et rallumez l&apos;appareil, puis relancez la commande.</translation>
    </message>
    <message>
        <source>%1; run the command again.</source>
        <translation>%1 ; relancez la commande.</translation>
    </message>
    <message>
        <source>%1: run the command again.</source>
        <translation>%1 : relancez la commande.</translation>
    </message>
    <message>
        <source>%1. If it is that unit, run the command again with &apos;--if-done keep&apos;; if it is a second unit, with &apos;--if-done renumber&apos; to give it a new local ID.</source>
        <translation>%1. S&apos;il s&apos;agit de cet appareil, relancez la commande avec &apos;--if-done keep&apos; ; s&apos;il s&apos;agit d&apos;un second appareil, avec &apos;--if-done renumber&apos; pour lui donner un nouvel ID local.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again and give it with &apos;--label&apos;.</source>
        <translation>%1. Scannez à nouveau l&apos;étiquette de cet appareil et donnez-la avec &apos;--label&apos;.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; &apos;lora-config-cli check&apos; shows the unit that holds it.</source>
        <translation>%1. Donnez à cet appareil un autre ID local ou ID réseau ; &apos;lora-config-cli check&apos; affiche l&apos;appareil qui le possède.</translation>
    </message>
    <message>
        <source>Failed: not in the plan</source>
        <translation>Échec : absent du plan</translation>
    </message>
    <message>
        <source>Failed: not recorded</source>
        <translation>Échec : pas de trace</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Terminé : %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>outputfile</name>
    <message>
        <source>Cannot write %1 %2: %3</source>
        <translation>Impossible d&apos;écrire %1 %2 : %3</translation>
    </message>
    <message>
        <source>the page</source>
        <translation>la page</translation>
    </message>
    <message>
        <source>the PDF</source>
        <translation>le PDF</translation>
    </message>
    <message>
        <source>the export</source>
        <translation>l&apos;export</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is a folder</source>
        <translation>Impossible d&apos;écrire %1 %2 : c&apos;est un dossier</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is not a regular file (a FIFO or a device)</source>
        <translation>Impossible d&apos;écrire %1 %2 : ce n&apos;est pas un fichier ordinaire (un FIFO ou un périphérique)</translation>
    </message>
</context>
<context>
    <name>pdfprogram</name>
    <message>
        <source>Cannot write %1 %2: %3 cannot be started (%4)</source>
        <translation>Impossible d&apos;écrire %1 %2 : %3 ne démarre pas (%4)</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 did not finish</source>
        <translation>Impossible d&apos;écrire %1 %2 : %3 n&apos;a pas terminé</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 ended with status %4</source>
        <translation>Impossible d&apos;écrire %1 %2 : %3 s&apos;est terminé avec le code %4</translation>
    </message>
</context>
<context>
    <name>planwording</name>
    <message>
        <source>Nothing was sent: the plan of network %1 cannot be read: %2.</source>
        <translation>Rien n&apos;a été envoyé : le plan du réseau %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a planned unit&apos;s row gives its local ID; it gets no new one.</source>
        <translation>Rien n&apos;a été envoyé : le réseau %1 a un plan, et la ligne d&apos;un appareil prévu donne son ID local ; il n&apos;en reçoit pas de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the plan of network %1 has %n finding(s), the first %2. No unit of it is written until the plan is corrected (Site Plan… lists them).</source>
        <translation>
            <numerusform>Rien n&apos;a été envoyé : le plan du réseau %1 a %n constat : %2. Aucun appareil du réseau n&apos;est écrit avant la correction du plan (Plan du site… les liste).</numerusform>
            <numerusform>Rien n&apos;a été envoyé : le plan du réseau %1 a %n constats, le premier : %2. Aucun appareil du réseau n&apos;est écrit avant la correction du plan (Plan du site… les liste).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a unit of it is written by its label. Type or scan the label on the unit.</source>
        <translation>Rien n&apos;a été envoyé : le réseau %1 a un plan, et ses appareils sont écrits d&apos;après leur étiquette. Tapez ou scannez l&apos;étiquette de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is not in the plan of network %2. Scan the unit&apos;s label again, or add its row to the plan and import it (Site Plan… lists the labels).</source>
        <translation>Rien n&apos;a été envoyé : l&apos;étiquette %1 n&apos;est pas dans le plan du réseau %2. Scannez à nouveau l&apos;étiquette, ou ajoutez sa ligne au plan et importez-le (Plan du site… liste les étiquettes).</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is a unit outside this site in the plan of network %2; it is never written here.</source>
        <translation>Rien n&apos;a été envoyé : l&apos;étiquette %1 est un appareil hors de ce site dans le plan du réseau %2 ; il n&apos;est jamais écrit ici.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has no plan; a replacement takes a planned unit&apos;s row. Import the plan first.</source>
        <translation>Rien n&apos;a été envoyé : le réseau %1 n&apos;a pas de plan ; un remplacement prend la ligne d&apos;un appareil prévu. Importez d&apos;abord le plan.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>Rien n&apos;a été envoyé : %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: the unit on the port holds local ID %1 of network %2, the replaced unit&apos;s; a unit still on the line is not replaced. Connect the new unit.</source>
        <translation>Rien n&apos;a été envoyé : l&apos;appareil sur le port a l&apos;ID local %1 du réseau %2, celui de l&apos;appareil remplacé ; un appareil encore en ligne n&apos;est pas remplacé. Branchez le nouvel appareil.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Laissé</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: the PDF writer did not start</source>
        <translation>Impossible d&apos;écrire %1 %2 : la sortie PDF ne démarre pas</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>vérifié</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>non pris</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflit</translation>
    </message>
    <message>
        <source>apply</source>
        <comment>operation: a profile written to the unit</comment>
        <translation>profil écrit</translation>
    </message>
    <message>
        <source>form</source>
        <comment>operation: the window&apos;s form written to the unit</comment>
        <translation>formulaire écrit</translation>
    </message>
    <message>
        <source>read</source>
        <comment>operation: the unit only read</comment>
        <translation>lecture</translation>
    </message>
    <message>
        <source>done</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>fait</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>à faire</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>échec</translation>
    </message>
    <message>
        <source>differs</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>diffère</translation>
    </message>
    <message>
        <source>replaced</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>remplacé</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>étiquette %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>poste %1</translation>
    </message>
    <message>
        <source>operator %1</source>
        <translation>opérateur %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>depuis le %1</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non vérifié</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>lu seulement</translation>
    </message>
    <message>
        <source>Local ID %1</source>
        <translation>ID local %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Verdict : %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profil %1</translation>
    </message>
    <message numerus="yes">
        <source>%n operations in the span; as found at the first, as left at the last</source>
        <translation>
            <numerusform>%n opération dans la période ; trouvé à la première, laissé à la dernière</numerusform>
            <numerusform>%n opérations dans la période ; trouvé à la première, laissé à la dernière</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1 at %2: %3</source>
        <translation>Aussi %1 le %2 : %3</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Non pris : %1</translation>
    </message>
    <message>
        <source>%1 As left: sent, not read back from the unit.</source>
        <translation>%1 Laissé : envoyé, non relu depuis l&apos;appareil.</translation>
    </message>
    <message>
        <source>Another unit holds this local ID too.</source>
        <translation>Un autre appareil a aussi cet ID local.</translation>
    </message>
    <message>
        <source>Its reservation is still open.</source>
        <translation>Sa réservation est encore ouverte.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note : %1</translation>
    </message>
    <message>
        <source>Network %1 · since %2 · fingerprint %3</source>
        <translation>Réseau %1 · depuis le %2 · empreinte %3</translation>
    </message>
    <message>
        <source>Network %1</source>
        <translation>Réseau %1</translation>
    </message>
    <message>
        <source>%1 (network %2)</source>
        <translation>%1 (réseau %2)</translation>
    </message>
    <message>
        <source>Handover report: %1</source>
        <translation>Rapport de réception : %1</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Plan du site</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n planned units done.</source>
        <translation>
            <numerusform>%1 appareil prévu sur %n fait.</numerusform>
            <numerusform>%1 appareils prévus sur %n faits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>a planned unit&apos;s state, the label that replaced it</comment>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <comment>a planned unit&apos;s state, the ID its unit holds</comment>
        <translation>%1 : a %2</translation>
    </message>
    <message>
        <source>%1 was replaced by %2 (local ID %3) at %4, %5; the old unit is retired.</source>
        <translation>%1 a été remplacé par %2 (ID local %3) le %4, %5 ; l&apos;ancien appareil est retiré.</translation>
    </message>
    <message>
        <source>Every unit found is in the plan.</source>
        <translation>Chaque appareil trouvé figure dans le plan.</translation>
    </message>
    <message>
        <source>Units found that are not in the plan:</source>
        <translation>Appareils trouvés absents du plan :</translation>
    </message>
    <message>
        <source>Local ID %1: %2</source>
        <translation>ID local %1 : %2</translation>
    </message>
    <message>
        <source>Handover report</source>
        <translation>Rapport de réception</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Établi le %1</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Postes</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Opérateurs</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Vérifiés</translation>
    </message>
    <message>
        <source>Not verified / written in part</source>
        <translation>Non vérifiés / écrits en partie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>En échec</translation>
    </message>
    <message>
        <source>Nothing needed</source>
        <translation>Rien à faire</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lus seulement</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit (a port not opened, a unit that did not answer, a write refused before it began); they are in the registry&apos;s export.</source>
        <translation>
            <numerusform>%n tentative n&apos;a rien envoyé à aucun appareil (un port non ouvert, un appareil sans réponse, une écriture refusée avant son début) ; elle figure dans l&apos;export du registre des appareils.</numerusform>
            <numerusform>%n tentatives n&apos;ont rien envoyé à aucun appareil (un port non ouvert, un appareil sans réponse, une écriture refusée avant son début) ; elles figurent dans l&apos;export du registre des appareils.</numerusform>
        </translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>No local ID is held twice and no reservation is open.</source>
        <translation>Aucun ID local n&apos;est pris deux fois et aucune réservation n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Local IDs held by more than one unit:</source>
        <translation>ID locaux pris par plus d&apos;un appareil :</translation>
    </message>
    <message>
        <source>Open reservations (a write that did not end; the unit may hold the ID):</source>
        <translation>Réservations ouvertes (une écriture non terminée ; l&apos;appareil a peut-être l&apos;ID) :</translation>
    </message>
    <message>
        <source>No unit was read or written in this span.</source>
        <translation>Aucun appareil n&apos;a été lu ou écrit dans cette période.</translation>
    </message>
    <message>
        <source>%1 marks a value that was sent to the unit but not read back from it.</source>
        <translation>%1 marque une valeur envoyée à l&apos;appareil mais non relue.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Empreinte</translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 over the %n registry rows this report was made from. To check it against the registry, run %1 where the registry is kept: its &quot;fingerprint&quot; is the same while those rows are unchanged.</source>
        <translation>
            <numerusform>SHA-256 sur la %n ligne du registre des appareils dont ce rapport est issu. Pour le vérifier, exécutez %1 là où se trouve le registre : son « fingerprint » reste le même tant que cette ligne est inchangée.</numerusform>
            <numerusform>SHA-256 sur les %n lignes du registre des appareils dont ce rapport est issu. Pour le vérifier, exécutez %1 là où se trouve le registre : son « fingerprint » reste le même tant que ces lignes sont inchangées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>%1: plug the adapter in again and click Refresh Coms.</source>
        <translation>%1 : rebranchez l&apos;adaptateur et cliquez sur « Actualiser ports ».</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then click Read Device.</source>
        <translation>%1 : éteignez et rallumez l&apos;appareil, puis cliquez sur « Lire l&apos;appareil ».</translation>
    </message>
    <message>
        <source>%1; click Read Device again.</source>
        <translation>%1 ; cliquez à nouveau sur « Lire l&apos;appareil ».</translation>
    </message>
    <message>
        <source>%1: click Read Device first.</source>
        <translation>%1 : cliquez d&apos;abord sur « Lire l&apos;appareil ».</translation>
    </message>
    <message>
        <source>%1. Apply again and say whether it is that unit.</source>
        <translation>%1. Cliquez à nouveau sur « Apply » et indiquez s&apos;il s&apos;agit de cet appareil.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again, or correct the label typed.</source>
        <translation>%1. Scannez à nouveau l&apos;étiquette de cet appareil, ou corrigez l&apos;étiquette saisie.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; Site Units… shows the unit that holds it.</source>
        <translation>%1. Donnez à cet appareil un autre ID local ou ID réseau ; « Site Units… » affiche l&apos;appareil qui le possède.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Rien n&apos;a été écrit : %1</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>l&apos;étiquette donnée maintenant est %1, celle du registre %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>ses autres réglages diffèrent du profil</translation>
    </message>
    <message>
        <source>The unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID. Nothing was written yet.

Is it that unit (it keeps its local ID and gets the rest of the profile), or a second unit (it gets a new local ID)?</source>
        <translation>L&apos;appareil a l&apos;ID local %1 du réseau %2, déjà attribué : %3 ; %4, il peut donc s&apos;agir de cet appareil ou d&apos;un second appareil avec le même ID. Rien n&apos;a encore été écrit.

Est-ce cet appareil (il garde son ID local et reçoit le reste du profil) ou un second appareil (il reçoit un nouvel ID local) ?</translation>
    </message>
    <message>
        <source>Not in the registry yet: %1. Kept on this computer, and sent to the registry with its next call.</source>
        <translation>Pas encore dans le registre : %1. Conservé sur cet ordinateur et envoyé au registre lors de son prochain appel.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Pas dans le registre : %1.</translation>
    </message>
    <message>
        <source>No port to talk to: plug in the USB serial adapter and click Refresh Coms.</source>
        <translation>Aucun port à utiliser : branchez l&apos;adaptateur USB série et cliquez sur « Actualiser ports ».</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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

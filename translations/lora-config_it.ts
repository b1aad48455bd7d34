<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Comparison</name>
    <message>
        <source>keep</source>
        <translation>mantieni</translation>
    </message>
    <message>
        <source>next free from %1</source>
        <translation>prossimo libero da %1</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>the unit on %1 has %2 %3, but the unit read before had %2 %4. Another unit is on the adapter</source>
        <translation>il dispositivo su %1 ha %2 %3, ma il dispositivo letto prima aveva %2 %4. Sull&apos;adattatore c&apos;è un altro dispositivo</translation>
    </message>
    <message>
        <source>Stopped on request; %1 was left unchanged.</source>
        <translation>Interrotto su richiesta; %1 è rimasto invariato.</translation>
    </message>
    <message>
        <source>Reading %1 of %2 settings…</source>
        <translation>Lettura impostazione %1 di %2…</translation>
    </message>
    <message>
        <source>The unit did not answer the %1 query: it stopped answering in the middle of the read</source>
        <translation>Il dispositivo non ha risposto alla richiesta (%1): ha smesso di rispondere durante la lettura</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 reply could not be read: %2.</source>
        <translation>La risposta del dispositivo (%1) non è leggibile: %2.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s mode…</source>
        <translation>Lettura del modo del dispositivo…</translation>
    </message>
    <message>
        <source>The unit did not answer on %1: check the port and the baud rate.</source>
        <translation>Il dispositivo non ha risposto su %1: controllare la porta e il baud rate.</translation>
    </message>
    <message>
        <source>The unit answered an unknown mode %1.</source>
        <translation>Il dispositivo ha risposto con un modo sconosciuto %1.</translation>
    </message>
    <message>
        <source>Unit rebooting, %1 s…</source>
        <translation>Riavvio del dispositivo, %1 s…</translation>
    </message>
    <message>
        <source>Stopped on request before the unit on %1 was read back.</source>
        <translation>Interrotto su richiesta prima di rileggere il dispositivo su %1.</translation>
    </message>
    <message>
        <source>Reading back…</source>
        <translation>Rilettura…</translation>
    </message>
    <message>
        <source>The unit is still booting; asking again…</source>
        <translation>Il dispositivo si sta ancora avviando; nuova richiesta…</translation>
    </message>
    <message>
        <source>Checking the unit…</source>
        <translation>Verifica del dispositivo…</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be sent to the unit (only printable ASCII can)</source>
        <translation>%1 contiene un carattere che non si può inviare al dispositivo (solo ASCII stampabile)</translation>
    </message>
    <message>
        <source>Stopped on request after %1 of %2 commands to %3.</source>
        <translation>Interrotto su richiesta dopo %1 di %2 comandi a %3.</translation>
    </message>
    <message>
        <source>Writing command %1 of %2…</source>
        <translation>Scrittura comando %1 di %2…</translation>
    </message>
    <message>
        <source>Rebooting the unit…</source>
        <translation>Riavvio del dispositivo…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 is empty; it needs one to four hex digits.</source>
        <translation>%1 è vuoto; servono da una a quattro cifre esadecimali.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID: it takes one to four hex digits (0-9, A-F).</source>
        <translation>%1 «%2» non è un ID: accetta da una a quattro cifre esadecimali (0-9, A-F).</translation>
    </message>
</context>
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
    <name>Link</name>
    <message>
        <source>Port %1 is gone</source>
        <translation>La porta %1 non c&apos;è più</translation>
    </message>
    <message>
        <source>Port %1 could not be opened: %2.</source>
        <translation>Impossibile aprire la porta %1: %2.</translation>
    </message>
    <message>
        <source>The unit on %1 kept sending without a pause, so the conversation was stopped</source>
        <translation>Il dispositivo su %1 trasmetteva senza pause, quindi la comunicazione è stata interrotta</translation>
    </message>
    <message>
        <source>Writing to port %1 failed: %2.</source>
        <translation>Scrittura sulla porta %1 non riuscita: %2.</translation>
    </message>
    <message>
        <source>Port %1 does not take data: the adapter may be stuck; unplug it and plug it in again.</source>
        <translation>La porta %1 non accetta dati: l&apos;adattatore potrebbe essere bloccato; scollegarlo e ricollegarlo.</translation>
    </message>
    <message>
        <source>Port %1 was lost in the middle of the conversation: check the adapter and its cable.</source>
        <translation>La porta %1 è andata persa durante la comunicazione: controllare l&apos;adattatore e il cavo.</translation>
    </message>
    <message>
        <source>Port %1 is busy: close any other program that is using it.</source>
        <translation>La porta %1 è occupata: chiudere ogni altro programma che la usa.</translation>
    </message>
    <message>
        <source>Port %1 is busy or access is denied: close any other program using it; on Linux your user must be in the serial-port group (dialout), which takes effect at the next login.</source>
        <translation>La porta %1 è occupata o l&apos;accesso è negato: chiudere ogni altro programma che la usa; su Linux l&apos;utente deve far parte del gruppo delle porte seriali (dialout), che vale dal prossimo accesso.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, which only the administrator may use: a udev rule must give the device a group such as dialout.</source>
        <translation>La porta %1 appartiene al gruppo %2, che solo l&apos;amministratore può usare: una regola udev deve assegnare al device un gruppo come dialout.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2. You (%3) are in %2, but this session started before you were added: log out and in again, or run &quot;newgrp %2&quot; in a terminal and start the tool from there.</source>
        <translation>La porta %1 appartiene al gruppo %2. Lei (%3) è in %2, ma questa sessione è iniziata prima dell&apos;aggiunta: uscire e rientrare, oppure eseguire «newgrp %2» in un terminale e avviare lo strumento da lì.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, and you (%3) are not in it. Add yourself with &quot;sudo usermod -aG %2 %3&quot;, then log out and in again: the group takes effect at the next login.</source>
        <translation>La porta %1 appartiene al gruppo %2, e Lei (%3) non ne fa parte. Aggiungersi con «sudo usermod -aG %2 %3», poi uscire e rientrare: il gruppo vale dal prossimo accesso.</translation>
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
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>~ profile: %1</source>
        <translation>~ profilo: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>righe %1</translation>
    </message>
    <message>
        <source>local ID %1</source>
        <translation>ID locale %1</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>esterno</translation>
    </message>
    <message>
        <source>destination %1</source>
        <translation>destinazione %1</translation>
    </message>
    <message>
        <source>multicast %1</source>
        <translation>multicast %1</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the sheet as CSV UTF-8</source>
        <translation>non è testo UTF-8; salvare il foglio come CSV UTF-8</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than a plan (at most %2)</source>
        <translation>il file contiene %1 byte, più di un piano (al massimo %2)</translation>
    </message>
    <message>
        <source>no header row: the file is empty</source>
        <translation>nessuna riga di intestazione: il file è vuoto</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (the columns are label, localId, destinationId, castMode, multicastIds, position, outside)</source>
        <translation>colonna sconosciuta «%1» (le colonne sono label, localId, destinationId, castMode, multicastIds, position, outside)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; given twice</source>
        <translation>colonna «%1» indicata due volte</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nessuna colonna %1</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>una virgoletta aperta qui non viene mai chiusa</translation>
    </message>
    <message>
        <source>%1 fields, more than the header&apos;s columns</source>
        <translation>%1 campi, più delle colonne dell&apos;intestazione</translation>
    </message>
    <message>
        <source>%1 is empty: every unit needs its label</source>
        <translation>%1 è vuoto: ogni dispositivo ha bisogno della sua etichetta</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is row %3&apos;s already</source>
        <translation>%1 «%2» è già della riga %3</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID (1 to 4 hex digits)</source>
        <translation>%1 «%2» non è un ID (da 1 a 4 cifre esadecimali)</translation>
    </message>
    <message>
        <source>%1 is empty: give unicast or multicast (or outside yes)</source>
        <translation>%1 è vuoto: indicare unicast o multicast (oppure outside yes)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not unicast or multicast</source>
        <translation>%1 «%2» non è né unicast né multicast</translation>
    </message>
    <message>
        <source>%1 holds %2 IDs; a unit holds at most %3</source>
        <translation>%1 contiene %2 ID; un dispositivo ne tiene al massimo %3</translation>
    </message>
    <message>
        <source>%1 names %2 twice</source>
        <translation>%1 nomina %2 due volte</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not yes or no</source>
        <translation>%1 «%2» non è né yes né no</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>profilo</translation>
    </message>
    <message>
        <source>the profile leaves %1 out; every unit of the plan shares it</source>
        <translation>il profilo omette %1; tutti i dispositivi del piano lo condividono</translation>
    </message>
    <message>
        <source>the profile puts the units in Radio mode, which has no local IDs</source>
        <translation>il profilo mette i dispositivi in modo Radio, che non ha ID locali</translation>
    </message>
    <message>
        <source>local ID %1 given to %2 units</source>
        <translation>ID locale %1 assegnato a %2 dispositivi</translation>
    </message>
    <message>
        <source>destination %1 is no unit&apos;s local ID in the plan (add it, as outside yes when this site does not write it)</source>
        <translation>la destinazione %1 non è l&apos;ID locale di alcun dispositivo del piano (aggiungerlo, come outside yes se questo sito non lo scrive)</translation>
    </message>
    <message>
        <source>multicast destination %1 is no unit&apos;s local ID in the plan</source>
        <translation>la destinazione multicast %1 non è l&apos;ID locale di alcun dispositivo del piano</translation>
    </message>
    <message>
        <source>local ID %1 addresses itself</source>
        <translation>l&apos;ID locale %1 indirizza se stesso</translation>
    </message>
    <message>
        <source>multicast with no multicast destination</source>
        <translation>multicast senza destinazione multicast</translation>
    </message>
    <message>
        <source>unicast with no destination</source>
        <translation>unicast senza destinazione</translation>
    </message>
    <message>
        <source>the unit with this label was commissioned as %1, not %2</source>
        <translation>il dispositivo con questa etichetta è stato messo in servizio come %1, non %2</translation>
    </message>
    <message>
        <source>local ID %1 is held by a unit with no label</source>
        <translation>l&apos;ID locale %1 è di un dispositivo senza etichetta</translation>
    </message>
    <message>
        <source>local ID %1 is held by the unit labelled %2, which is not in the plan</source>
        <translation>l&apos;ID locale %1 è del dispositivo con etichetta %2, che non è nel piano</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>+ %1 (row %2): %3</source>
        <translation>+ %1 (riga %2): %3</translation>
    </message>
    <message>
        <source>- %1: %2</source>
        <translation>- %1: %2</translation>
    </message>
    <message>
        <source>~ %1 (row %2): %3 → %4</source>
        <translation>~ %1 (riga %2): %3 → %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>da fare</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>differisce</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>sostituito</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>No USB serial adapter: plug one in</source>
        <translation>Nessun adattatore USB seriale: collegarne uno</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is not 1 to 4 hex digits</source>
        <translation>%1 non è da 1 a 4 cifre esadecimali</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>un elenco</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nulla</translation>
    </message>
    <message>
        <source>not used by rule keep</source>
        <translation>non usato dalla regola keep</translation>
    </message>
    <message>
        <source>not used by rule fixed</source>
        <translation>non usato dalla regola fixed</translation>
    </message>
    <message>
        <source>not used by rule counter</source>
        <translation>non usato dalla regola counter</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chiave sconosciuta</translation>
    </message>
    <message>
        <source>unknown key; did you mean %1?</source>
        <translation>chiave sconosciuta; forse si intendeva %1?</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>deve essere un oggetto, non %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>deve essere un testo, non %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>deve essere un numero intero, non %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 è fuori intervallo (da %2 a %3)</translation>
    </message>
    <message>
        <source>%1 is not &quot;RUDI&quot; or &quot;Radio&quot;</source>
        <translation>%1 non è «RUDI» né «Radio»</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 non è «%2» né «%3»</translation>
    </message>
    <message>
        <source>must be a list of IDs, not %1</source>
        <translation>deve essere un elenco di ID, non %1</translation>
    </message>
    <message>
        <source>%1 IDs, at most %2</source>
        <translation>%1 ID, al massimo %2</translation>
    </message>
    <message>
        <source>%1 repeats %2</source>
        <translation>%1 ripete %2</translation>
    </message>
    <message>
        <source>missing for rule fixed</source>
        <translation>manca per la regola fixed</translation>
    </message>
    <message>
        <source>missing for rule counter</source>
        <translation>manca per la regola counter</translation>
    </message>
    <message>
        <source>%1 is below the start %2</source>
        <translation>%1 è sotto l&apos;inizio %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2, %3 or %4</source>
        <translation>«%1» non è %2, %3 o %4</translation>
    </message>
    <message>
        <source>missing; this is not a %1 file</source>
        <translation>manca; non è un file %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» non è «%2»</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <source>%1 is newer than this tool knows (%2); open the file with a newer version of the tool</source>
        <translation>%1 è più recente di quanto conosca lo strumento (%2); aprire il file con una versione più recente dello strumento</translation>
    </message>
    <message>
        <source>%1 is not a known version (1 to %2)</source>
        <translation>%1 non è una versione nota (da 1 a %2)</translation>
    </message>
    <message>
        <source>missing comma, or } to close the object</source>
        <translation>manca una virgola, o } per chiudere l&apos;oggetto</translation>
    </message>
    <message>
        <source>missing colon after the key</source>
        <translation>mancano i due punti dopo la chiave</translation>
    </message>
    <message>
        <source>missing comma, or ] to close the list</source>
        <translation>manca una virgola, o ] per chiudere l&apos;elenco</translation>
    </message>
    <message>
        <source>missing comma</source>
        <translation>manca una virgola</translation>
    </message>
    <message>
        <source>not a value (a text needs double quotes)</source>
        <translation>non è un valore (un testo richiede le virgolette doppie)</translation>
    </message>
    <message>
        <source>the file ends inside a number</source>
        <translation>il file finisce dentro un numero</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>unknown escape after a backslash</source>
        <translation>sequenza di escape sconosciuta dopo una barra rovesciata</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>missing &quot; to close a text</source>
        <translation>manca &quot; per chiudere un testo</translation>
    </message>
    <message>
        <source>missing key after a comma</source>
        <translation>manca la chiave dopo una virgola</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>annidato troppo in profondità</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>more text after the profile&apos;s closing }</source>
        <translation>altro testo dopo la } di chiusura del profilo</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>non è JSON</translation>
    </message>
    <message>
        <source>given twice, on line %1 and line %2; a profile holds each key once</source>
        <translation>indicato due volte, alla riga %1 e alla riga %2; un profilo contiene ogni chiave una volta</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>not a profile: the file holds no JSON object</source>
        <translation>non è un profilo: il file non contiene alcun oggetto JSON</translation>
    </message>
    <message>
        <source>Cannot open the profile %1: %2</source>
        <translation>Impossibile aprire il profilo %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a folder)</source>
        <translation>non è un file normale (un device, una pipe o una cartella)</translation>
    </message>
    <message>
        <source>it is larger than a profile can be (%1 MiB)</source>
        <translation>è più grande di quanto possa essere un profilo (%1 MiB)</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Cannot save the profile to %1: %2</source>
        <translation>Impossibile salvare il profilo in %1: %2</translation>
    </message>
    <message>
        <source>choose RUDI or Radio</source>
        <translation>scegliere RUDI o Radio</translation>
    </message>
    <message>
        <source>fixed %1</source>
        <translation>fisso %1</translation>
    </message>
    <message>
        <source>counter from %1</source>
        <translation>contatore da %1</translation>
    </message>
    <message>
        <source>counter from %1 to %2</source>
        <translation>contatore da %1 a %2</translation>
    </message>
    <message>
        <source>counter from %1, step %2</source>
        <translation>contatore da %1, passo %2</translation>
    </message>
    <message>
        <source>counter from %1 to %2, step %3</source>
        <translation>contatore da %1 a %2, passo %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nome «%1» → «%2»</translation>
    </message>
    <message>
        <source>Local ID rule</source>
        <translation>Regola ID locale</translation>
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
    <message>
        <source>Read %1 at %2: %3 mode.</source>
        <translation>%1 letta alle %2: modo %3.</translation>
    </message>
    <message>
        <source>The unit holds channel %1, which the form shows as %2: set Channel before Update Settings.</source>
        <translation>Il dispositivo ha il canale %1, che il modulo mostra come %2: impostare Canale prima di «Scrivi parametri».</translation>
    </message>
    <message>
        <source>The unit holds sf %1, which the form shows as %2: set SF before Update Settings.</source>
        <translation>Il dispositivo ha lo SF %1, che il modulo mostra come %2: impostare SF prima di «Scrivi parametri».</translation>
    </message>
    <message>
        <source>The unit&apos;s Network ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID rete «%1» del dispositivo non è un ID da una a quattro cifre esadecimali; il programma non può riscriverlo.</translation>
    </message>
    <message>
        <source>The unit&apos;s Local ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID locale «%1» del dispositivo non è un ID da una a quattro cifre esadecimali; il programma non può riscriverlo.</translation>
    </message>
    <message>
        <source>The unit&apos;s Destination ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>L&apos;ID destinazione «%1» del dispositivo non è un ID da una a quattro cifre esadecimali; il programma non può riscriverlo.</translation>
    </message>
    <message numerus="yes">
        <source>The unit holds %n multicast IDs; the form shows the first %1, and Update Settings leaves the others on the unit.</source>
        <translation>
            <numerusform>Il dispositivo ha %n ID multicast; il modulo mostra i primi %1, e «Scrivi parametri» lascia gli altri sul dispositivo.</numerusform>
            <numerusform>Il dispositivo ha %n ID multicast; il modulo mostra i primi %1, e «Scrivi parametri» lascia gli altri sul dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>RUDI settings: %1 The unit is in Radio mode, so its Radio settings were written next: %2</source>
        <translation>Impostazioni RUDI: %1 Il dispositivo è in modo Radio, quindi sono state scritte poi le sue impostazioni Radio: %2</translation>
    </message>
    <message>
        <source>Nothing was written: click Read Device first, so that the form holds the unit&apos;s settings.</source>
        <translation>Non è stato scritto nulla: fare prima clic su «Leggi dispositivo», così il modulo contiene le impostazioni del dispositivo.</translation>
    </message>
    <message>
        <source>Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 again, or click Read Device to read the unit on %2.</source>
        <translation>Non è stato scritto nulla: il modulo è stato letto da %1, ma ora è scelta %2. Scegliere di nuovo %1 o fare clic su «Leggi dispositivo» per leggere il dispositivo su %2.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit was read in Radio mode, so the form holds no RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device and edit.</source>
        <translation>Non è stato scritto nulla: il dispositivo è stato letto in modo Radio, quindi il modulo non contiene impostazioni RUDI. Passarlo a RUDI con «Scrivi modo TX», poi fare clic su «Leggi dispositivo» e modificare.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a channel that the form cannot show; set Channel to the value you want first.</source>
        <translation>Non è stato scritto nulla: il dispositivo ha un canale che il modulo non può mostrare; impostare prima Canale al valore voluto.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a spreading factor that the form cannot show; set SF to the value you want first.</source>
        <translation>Non è stato scritto nulla: il dispositivo ha un fattore di spreading che il modulo non può mostrare; impostare prima SF al valore voluto.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>Written, but not read back: the tool was closing.</source>
        <translation>Scritto, ma non riletto: il programma si stava chiudendo.</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (inviato %2, il dispositivo ha %3)</translation>
    </message>
    <message>
        <source>Written, but the unit did not take: %1.</source>
        <translation>Scritto, ma il dispositivo non ha accettato: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1. Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Scritto, ma non verificato: %1. Dare a questo dispositivo un altro ID locale; «Site Units…» mostra i due.</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings.</source>
        <translation>Scritto e verificato: il dispositivo aveva già queste impostazioni.</translation>
    </message>
    <message>
        <source>Written and verified: %1.</source>
        <translation>Scritto e verificato: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: the unit did not answer for %1 s after its reboot. Click Read Device to see what it holds.</source>
        <translation>Scritto, ma non verificato: il dispositivo non ha risposto per %1 s dopo il riavvio. Fare clic su «Leggi dispositivo» per vedere cosa contiene.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1</source>
        <translation>Scritto, ma non verificato: %1</translation>
    </message>
    <message numerus="yes">
        <source>all %n commands were sent, but not the reboot</source>
        <translation>
            <numerusform>è stato inviato l&apos;%n comando, ma non il riavvio</numerusform>
            <numerusform>sono stati inviati tutti i %n comandi, ma non il riavvio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands were sent, the last &quot;%2&quot;</source>
        <translation>
            <numerusform>inviati %1 di %n comando, l&apos;ultimo «%2»</numerusform>
            <numerusform>inviati %1 di %n comandi, l&apos;ultimo «%2»</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in part: %1; then: %2 Click Read Device to see what the unit holds.</source>
        <translation>Scritto in parte: %1; poi: %2 Fare clic su «Leggi dispositivo» per vedere cosa contiene il dispositivo.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID.</source>
        <translation>Identità non verificata: un dispositivo in modo Radio non riporta l&apos;ID locale.</translation>
    </message>
    <message>
        <source>Channel 0 was sent as 1: the unit has no channel 0.</source>
        <translation>Il canale 0 è stato inviato come 1: il dispositivo non ha il canale 0.</translation>
    </message>
    <message>
        <source>Nothing was written: choose RUDI or Radio as the transmission mode first.</source>
        <translation>Non è stato scritto nulla: scegliere prima RUDI o Radio come modo di trasmissione.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Transmission Mode</source>
        <translation>Modalità di trasmissione</translation>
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
        <source>Network ID</source>
        <translation>ID rete</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Tipo invio</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destinazione</translation>
    </message>
    <message>
        <source>Multicast Destination IDs</source>
        <translation>ID destinazione multicast</translation>
    </message>
    <message>
        <source>transmission mode</source>
        <translation>modo di trasmissione</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canale</translation>
    </message>
    <message>
        <source>spreading factor</source>
        <translation>fattore di spreading</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID rete</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>cast mode</source>
        <translation>tipo invio</translation>
    </message>
    <message>
        <source>destination ID</source>
        <translation>ID destinazione</translation>
    </message>
    <message>
        <source>multicast list</source>
        <translation>elenco multicast</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destinazione multicast %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>What the last operation did</source>
        <translation>Cosa ha fatto l&apos;ultima operazione</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>✖ Error: </source>
        <translation>✖ Errore: </translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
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
        <translation>nulla</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings</source>
        <translation>Scritto e verificato: il dispositivo aveva già queste impostazioni</translation>
    </message>
    <message>
        <source>Nothing differs: nothing written</source>
        <translation>Nessuna differenza: nulla scritto</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Scritto e verificato: %1</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (inviato %2, il dispositivo ha %3)</translation>
    </message>
    <message>
        <source>%1 (not applied: the unit is in Radio mode)</source>
        <translation>%1 (non applicato: il dispositivo è in modo Radio)</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Non accettato: %1</translation>
    </message>
    <message>
        <source>Not taken: %1; not sent: %2</source>
        <translation>Non accettato: %1; non inviato: %2</translation>
    </message>
    <message>
        <source>Written, not verified: %1</source>
        <translation>Scritto, non verificato: %1</translation>
    </message>
    <message>
        <source>the unit was not read back</source>
        <translation>il dispositivo non è stato riletto</translation>
    </message>
    <message>
        <source>Failed, nothing written: %1</source>
        <translation>Non riuscito, nulla scritto: %1</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>%1 can only be set on a unit in RUDI mode, and this write leaves the unit in Radio mode</source>
        <translation>%1 si può impostare solo su un dispositivo in modo RUDI, e questa scrittura lascia il dispositivo in modo Radio</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds %2 %3, but the unit read before held %4. Another unit is on the adapter</source>
        <translation>È stato scritto solo il modo: dopo il riavvio il dispositivo su %1 ha %2 %3, ma il dispositivo letto prima aveva %4. Sull&apos;adattatore c&apos;è un altro dispositivo</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>List the serial ports: name, description, maker, USB vendor and product ID, serial number.</source>
        <translation>Elencare le porte seriali: nome, descrizione, produttore, ID USB del produttore e del prodotto, numero di serie.</translation>
    </message>
    <message>
        <source>Read the unit&apos;s settings. Nothing is written.</source>
        <translation>Leggere le impostazioni del dispositivo. Non viene scritto nulla.</translation>
    </message>
    <message>
        <source>Write the named settings only, as apply does with a profile that holds just those.</source>
        <translation>Scrivere solo le impostazioni indicate, come apply con un profilo che contiene solo quelle.</translation>
    </message>
    <message>
        <source>List local IDs that two units of a network hold, and reservations left open, from the unit registry.</source>
        <translation>Elencare gli ID locali che due dispositivi di una rete hanno in comune, e le prenotazioni rimaste aperte, dal registro dei dispositivi.</translation>
    </message>
    <message>
        <source>Every read and write in the unit registry as CSV (UTF-8), for a spreadsheet.</source>
        <translation>Ogni lettura e scrittura del registro dei dispositivi in CSV (UTF-8), per un foglio di calcolo.</translation>
    </message>
    <message>
        <source>Give back a local ID whose reservation a stopped run left open, once you know that no unit holds it. Refused while a run may still be writing it, or while an operation says a unit may hold it, unless --force names every such operation with --evidence.</source>
        <translation>Liberare un ID locale la cui prenotazione è rimasta aperta dopo un&apos;esecuzione interrotta, una volta certi che nessun dispositivo lo abbia. Rifiutato finché un&apos;esecuzione può ancora scriverlo, o un&apos;operazione indica che un dispositivo può averlo, a meno che --force nomini ciascuna di tali operazioni con --evidence.</translation>
    </message>
    <message>
        <source>The handover report of a network from the unit registry: every unit read or written since a day, as found and as left, with totals.</source>
        <translation>Il rapporto di consegna di una rete dal registro dei dispositivi: ogni dispositivo letto o scritto da un giorno, come trovato e come lasciato, con i totali.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS]

Reads and configures LoRa radio units over USB serial adapters, one or many at once.

Commands:
</source>
        <translation>Uso: %1 COMANDO [OPZIONI]

Legge e configura dispositivi radio LoRa tramite adattatori USB-seriale, uno o più alla volta.

Comandi:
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
Opzioni comuni:
  --port P      la porta seriale (ripeterla per più dispositivi insieme)
  --baud B      1200, 2400, 4800 o 9600 (predefinito 9600)
  --json        un documento JSON su stdout invece delle tabelle
  --quiet       nessun avanzamento su stderr
  --log FILE    aggiungere la comunicazione a FILE, datata, con un&apos;intestazione
                per esecuzione
  --registry L  il registro dei dispositivi: un file SQLite, o un server
                PostgreSQL come postgresql://user@host/db o
                &apos;host=... dbname=...&apos;
                (predefinito: $LORA_CONFIG_REGISTRY, altrimenti la scelta della
                finestra, altrimenti il file nella cartella dati); il file deve
                esistere: vedere &apos;registry init&apos;
  --operator N  il nome registrato con ogni lettura e scrittura (predefinito:
                il nome di accesso)
  --station N   il nome di questa postazione nel registro (predefinito: il
                nome host)
  --lang L      de, fr, es, it, pl o en (predefinito: la lingua del sistema)
  -h, --help    aiuto sullo strumento o su un comando
  -v, --version la versione

&apos;%1 COMANDO --help&apos; mostra le opzioni di un comando.

</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for usage.</source>
        <translation>Eseguire &apos;%1 --help&apos; per l&apos;uso.</translation>
    </message>
    <message>
        <source>Run &apos;%1 %2 --help&apos; for usage.</source>
        <translation>Eseguire &apos;%1 %2 --help&apos; per l&apos;uso.</translation>
    </message>
    <message>
        <source>--lang needs de, fr, es, it, pl or en</source>
        <translation>--lang richiede de, fr, es, it, pl o en</translation>
    </message>
    <message>
        <source>--lang %1: use de, fr, es, it, pl or en</source>
        <translation>--lang %1: usare de, fr, es, it, pl o en</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give a command before the options</source>
        <translation>indicare il comando prima delle opzioni</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrare questo aiuto.</translation>
    </message>
    <message>
        <source>The serial port; repeat it for several units at once.</source>
        <translation>La porta seriale; ripeterla per più dispositivi insieme.</translation>
    </message>
    <message>
        <source>The serial port.</source>
        <translation>La porta seriale.</translation>
    </message>
    <message>
        <source>1200, 2400, 4800 or 9600 (default 9600).</source>
        <translation>1200, 2400, 4800 o 9600 (predefinito 9600).</translation>
    </message>
    <message>
        <source>The language of the messages: de, fr, es, it, pl or en (default: the system&apos;s). JSON, records and the registry stay in English.</source>
        <translation>La lingua dei messaggi: de, fr, es, it, pl o en (predefinita: quella del sistema). JSON, verbali e registro restano in inglese.</translation>
    </message>
    <message>
        <source>One JSON document on stdout.</source>
        <translation>Un documento JSON su stdout.</translation>
    </message>
    <message>
        <source>No progress on stderr.</source>
        <translation>Nessun avanzamento su stderr.</translation>
    </message>
    <message>
        <source>Add the whole conversation to the end of FILE, each line with its date, time and direction, between a heading and the run&apos;s outcome.</source>
        <translation>Aggiungere l&apos;intera comunicazione alla fine di FILE, ogni riga con data, ora e direzione, tra un&apos;intestazione e l&apos;esito dell&apos;esecuzione.</translation>
    </message>
    <message>
        <source>The unit registry: an SQLite file that exists, a postgresql:// URL or a libpq connection string (default: $%1, else the window&apos;s choice, else the file in the data folder). No password: the server&apos;s password file holds it.</source>
        <translation>Il registro dei dispositivi: un file SQLite esistente, un URL postgresql:// o una stringa di connessione libpq (predefinito: $%1, altrimenti la scelta della finestra, altrimenti il file nella cartella dati). Nessuna password: la contiene il file delle password del server.</translation>
    </message>
    <message>
        <source>The name recorded with every read and write (default: the login name).</source>
        <translation>Il nome registrato con ogni lettura e scrittura (predefinito: il nome di accesso).</translation>
    </message>
    <message>
        <source>This station&apos;s name, recorded with every reservation, read and write (default: the host name); two stations on one computer take two.</source>
        <translation>Il nome di questa postazione, registrato con ogni prenotazione, lettura e scrittura (predefinito: il nome host); due postazioni su un computer ne usano due.</translation>
    </message>
    <message>
        <source>The label on the unit (its serial number, say), recorded with it; PORT=LABEL with several ports.</source>
        <translation>L&apos;etichetta sul dispositivo (per esempio il numero di serie), registrata con esso; PORT=LABEL con più porte.</translation>
    </message>
    <message>
        <source>The local ID.</source>
        <translation>L&apos;ID locale.</translation>
    </message>
    <message>
        <source>Release a reservation younger than the longest write, or one that operations say a unit may hold (each named with --evidence).</source>
        <translation>Liberare una prenotazione più recente della scrittura più lunga, o una che secondo delle operazioni un dispositivo può avere (ciascuna indicata con --evidence).</translation>
    </message>
    <message>
        <source>An operation that &apos;check&apos; lists for the reservation, looked at and found to leave no unit holding the ID. Once per operation.</source>
        <translation>Un&apos;operazione che &apos;check&apos; elenca per la prenotazione, esaminata e che non lascia alcun dispositivo con l&apos;ID. Una volta per operazione.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Scrivere in FILE invece che su stdout.</translation>
    </message>
    <message>
        <source>The network&apos;s ID or name (default: the registry&apos;s only network).</source>
        <translation>L&apos;ID o il nome della rete (predefinito: l&apos;unica rete del registro).</translation>
    </message>
    <message>
        <source>The first day, YYYY-MM-DD, from midnight local time (default: today).</source>
        <translation>Il primo giorno, YYYY-MM-DD, dalla mezzanotte ora locale (predefinito: oggi).</translation>
    </message>
    <message>
        <source>The last moment, as a report prints it (default: now).</source>
        <translation>L&apos;ultimo istante, come lo stampa un rapporto (predefinito: adesso).</translation>
    </message>
    <message>
        <source>Write the report as an HTML page.</source>
        <translation>Scrivere il rapporto come pagina HTML.</translation>
    </message>
    <message>
        <source>Write the report as a PDF file (A4).</source>
        <translation>Scrivere il rapporto come file PDF (A4).</translation>
    </message>
    <message>
        <source>The profile file (JSON).</source>
        <translation>Il file del profilo (JSON).</translation>
    </message>
    <message>
        <source>The settings to write.</source>
        <translation>Le impostazioni da scrivere.</translation>
    </message>
    <message>
        <source>A new SQLite file&apos;s path, or a PostgreSQL database as --registry takes it elsewhere.</source>
        <translation>Il percorso di un nuovo file SQLite, o un database PostgreSQL come lo accetta altrove --registry.</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port richiede un nome di porta</translation>
    </message>
    <message>
        <source>no --port given</source>
        <translation>nessun --port indicato</translation>
    </message>
    <message>
        <source>--baud %1: use 1200, 2400, 4800 or 9600</source>
        <translation>--baud %1: usare 1200, 2400, 4800 o 9600</translation>
    </message>
    <message>
        <source>--station needs a name</source>
        <translation>--station richiede un nome</translation>
    </message>
    <message>
        <source>--label %1: with several ports, give PORT=LABEL for one of the --port names</source>
        <translation>--label %1: con più porte, indicare PORT=LABEL per uno dei nomi di --port</translation>
    </message>
    <message>
        <source>two labels for %1</source>
        <translation>due etichette per %1</translation>
    </message>
    <message>
        <source>--if-done %1: use keep or renumber</source>
        <translation>--if-done %1: usare keep o renumber</translation>
    </message>
    <message>
        <source>release needs --network and --local</source>
        <translation>release richiede --network e --local</translation>
    </message>
    <message>
        <source>--evidence %1: give an operation&apos;s number as &apos;check&apos; lists it</source>
        <translation>--evidence %1: indicare il numero di un&apos;operazione come lo elenca &apos;check&apos;</translation>
    </message>
    <message>
        <source>--evidence goes with --force</source>
        <translation>--evidence va con --force</translation>
    </message>
    <message>
        <source>--since %1: give a day as YYYY-MM-DD</source>
        <translation>--since %1: indicare un giorno come YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--until %1: give a time as YYYY-MM-DDTHH:MM:SS+HH:MM</source>
        <translation>--until %1: indicare un&apos;ora come YYYY-MM-DDTHH:MM:SS+HH:MM</translation>
    </message>
    <message>
        <source>--html needs a file name</source>
        <translation>--html richiede un nome di file</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf richiede un nome di file</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no profile given</source>
        <translation>nessun profilo indicato</translation>
    </message>
    <message>
        <source>one profile only, not &quot;%1&quot;</source>
        <translation>un solo profilo, non &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no KEY=VALUE given</source>
        <translation>nessun KEY=VALUE indicato</translation>
    </message>
    <message>
        <source>%1: cannot write the output to stdout
</source>
        <translation>%1: impossibile scrivere l&apos;uscita su stdout
</translation>
    </message>
    <message>
        <source>Read the unit and show what differs from the profile (from its row, when the network has a plan). Nothing is written.</source>
        <translation>Leggere il dispositivo e mostrare ciò che differisce dal profilo (dalla sua riga del piano, quando la rete ha un piano). Non viene scritto nulla.</translation>
    </message>
    <message>
        <source>Write what differs from the profile, reboot, read back and verify, on every port at once; one record row per port. A counter rule takes each unit&apos;s local ID from the unit registry; when the network has a plan, each unit gets its label&apos;s row.</source>
        <translation>Scrivere ciò che differisce dal profilo, riavviare, rileggere e verificare, su tutte le porte insieme; una riga di verbale per porta. Una regola a contatore prende l&apos;ID locale di ogni dispositivo dal registro dei dispositivi; quando la rete ha un piano, ogni dispositivo riceve la riga del piano della sua etichetta.</translation>
    </message>
    <message>
        <source>Make a new, empty unit registry at LOCATION (an SQLite file, or the tables in a PostgreSQL database), or add everything one registry holds to another (a laptop&apos;s file to the site&apos;s server).</source>
        <translation>Creare un registro dei dispositivi nuovo e vuoto in LOCATION (un file SQLite, o le tabelle di un database PostgreSQL), o aggiungere tutto ciò che un registro contiene a un altro (il file di un portatile al server dell&apos;impianto).</translation>
    </message>
    <message>
        <source>The network&apos;s site plan: import a CSV file of its units, write it back, check it as a whole, or show its progress.</source>
        <translation>Il piano d&apos;impianto della rete: importare un file CSV dei suoi dispositivi, riscriverlo su file, verificarlo nel suo insieme o mostrarne l&apos;avanzamento.</translation>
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
        <translation>Stato di uscita (con più porte, il peggiore: 5, 1, 7, 6, 9, 8, 4, 3, 0):
  0  ogni dispositivo è stato letto, o scritto e verificato; check: nulla
     trovato
  1  un dispositivo non ha accettato un&apos;impostazione, o non è stato possibile
     verificarlo dopo una scrittura; check: un ID locale su due dispositivi, o
     una prenotazione rimasta aperta; plan check e plan import: il piano
     presenta anomalie
  2  uso errato, un profilo o un&apos;impostazione errati, un verbale che non si può
     scrivere, un file --log che è il profilo o un verbale o non si apre, o una
     posizione di registro che non lo è; non è stato fatto nulla; per report,
     una rete che il registro non contiene; per report ed export, un&apos;uscita che
     non è un file normale (una FIFO, un dispositivo, una cartella); per
     plan import, una riga rifiutata (&quot;row N: ...&quot;) o una modifica senza --yes;
     per apply, una rete il cui piano presenta anomalie
  3  non è stato possibile aprire una porta
  4  un dispositivo non ha risposto, non si è potuto leggere (modo sconosciuto,
     risposta illeggibile, un dispositivo che trasmette di continuo), o non è
     il dispositivo letto; non vi è stato scritto nulla
  5  interrotto (Ctrl+C, SIGTERM, SIGHUP) prima della fine, anche durante la
     scrittura di una riga di verbale; il rapporto dice fin dove è arrivato
     ogni dispositivo
  6  non è stato possibile scrivere la riga di verbale di un dispositivo, la
     sua riga nel registro o il file --log; il rapporto dice cosa è successo a
     ogni dispositivo; per report ed export, il file di uscita; per ogni
     comando, stdout (disco pieno, pipe chiusa). Una riga di registro in
     attesa nel journal (&quot;registryPending&quot;) viene inviata alla prossima
     chiamata a quel registro
  7  una porta è andata persa a metà (adattatore staccato); un dispositivo in
     scrittura può essere scritto a metà: il rapporto dice fin dove è arrivata
     ogni scrittura
  8  non è stato possibile usare il registro dei dispositivi (non raggiunto,
     non scrivibile, nessuna risposta in tempo, nessun file di registro nella
     posizione); non è stato scritto nulla sul dispositivo
  9  il registro ha rifiutato il dispositivo: il suo ID locale è di un altro
     dispositivo, oppure è già stato messo in servizio e può essere un altro
     dispositivo (vedere --if-done), un contatore è esaurito, l&apos;etichetta non è
     nel piano della rete, o una sostituzione è rifiutata; non vi è stato
     scritto nulla; per registry copy, una coppia (rete, ID locale) che il
     registro di destinazione assegna già
</translation>
    </message>
    <message>
        <source>The label of a failed unit of the plan that this one (--label) replaces: it takes the old unit&apos;s row and local ID, and the old unit is retired. Other --port units are only read, to see that the old one is not among them.</source>
        <translation>L&apos;etichetta di un dispositivo guasto del piano che questo (--label) sostituisce: prende la riga del piano e l&apos;ID locale del vecchio dispositivo, e il vecchio viene dismesso. I dispositivi sulle altre --port vengono solo letti, per verificare che il vecchio non sia tra loro.</translation>
    </message>
    <message>
        <source>The profile that gives the plan&apos;s network ID and shared settings.</source>
        <translation>Il profilo che fornisce l&apos;ID rete e le impostazioni comuni del piano.</translation>
    </message>
    <message>
        <source>Take the changes a new import makes to the plan.</source>
        <translation>Accettare le modifiche che una nuova importazione apporta al piano.</translation>
    </message>
    <message>
        <source>import, export, check or status.</source>
        <translation>import, export, check o status.</translation>
    </message>
    <message>
        <source>import: the plan&apos;s CSV file.</source>
        <translation>import: il file CSV del piano.</translation>
    </message>
    <message>
        <source>Make a registry, or copy one into another.</source>
        <translation>Creare un registro, o copiarne uno in un altro.</translation>
    </message>
    <message>
        <source>--replaces needs the old unit&apos;s label</source>
        <translation>--replaces richiede l&apos;etichetta del vecchio dispositivo</translation>
    </message>
    <message>
        <source>give &apos;registry init LOCATION&apos; or &apos;registry copy FROM TO&apos;</source>
        <translation>indicare &apos;registry init LOCATION&apos; o &apos;registry copy FROM TO&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; or &apos;plan status&apos;</source>
        <translation>indicare &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; o &apos;plan status&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import FILE --profile PROFILE&apos;</source>
        <translation>indicare &apos;plan import FILE --profile PROFILE&apos;</translation>
    </message>
    <message>
        <source>plan import needs --profile</source>
        <translation>plan import richiede --profile</translation>
    </message>
    <message>
        <source>plan %1 needs --network</source>
        <translation>plan %1 richiede --network</translation>
    </message>
    <message>
        <source>--profile and --yes go with plan import</source>
        <translation>--profile e --yes vanno con plan import</translation>
    </message>
    <message>
        <source>--output goes with plan export</source>
        <translation>--output va con plan export</translation>
    </message>
    <message>
        <source>--replaces goes with one --label: the new unit&apos;s</source>
        <translation>--replaces va con un solo --label: quello del nuovo dispositivo</translation>
    </message>
    <message>
        <source>--replaces gives the new unit the old unit&apos;s ID; --if-done renumber cannot go with it</source>
        <translation>--replaces dà al nuovo dispositivo l&apos;ID del vecchio; --if-done renumber non può andare con esso</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificato</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>non accettato</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallito</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflitto</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>non verificato</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>niente da fare</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>solo letto</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>Run &apos;lora-config-cli read --port %1&apos; to see what it holds.</source>
        <translation>Eseguire &apos;lora-config-cli read --port %1&apos; per vedere cosa contiene.</translation>
    </message>
    <message>
        <source>Every setting went out, but the unit was not read back.</source>
        <translation>Tutte le impostazioni sono state inviate, ma il dispositivo non è stato riletto.</translation>
    </message>
    <message>
        <source>The unit is half-written: its mode was changed, its other settings were not.</source>
        <translation>Il dispositivo è scritto a metà: il modo è stato cambiato, le altre impostazioni no.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out after the mode change.</source>
        <translation>Il dispositivo è scritto a metà: inviati %1 di %2 comandi di impostazione dopo il cambio di modo.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out.</source>
        <translation>Il dispositivo è scritto a metà: inviati %1 di %2 comandi di impostazione.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>non confrontato</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>differisce</translation>
    </message>
    <message>
        <source>Already commissioned as %1</source>
        <translation>Già messo in servizio come %1</translation>
    </message>
    <message>
        <source>Kept its local ID: already commissioned as %1</source>
        <translation>ID locale mantenuto: già messo in servizio come %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1</source>
        <translation>ID locale dal registro: %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1 (sent, not read back)</source>
        <translation>ID locale dal registro: %1 (inviato, non riletto)</translation>
    </message>
    <message>
        <source>CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. Give this unit another local ID; &apos;lora-config-cli check&apos; lists the two</source>
        <translation>CONFLITTO: l&apos;ID locale %1 della rete %2 è anche di un altro dispositivo: %3. Dare un altro ID locale a questo dispositivo; &apos;lora-config-cli check&apos; elenca i due</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry</source>
        <translation>Identità non verificata: un dispositivo in modo Radio non riporta l&apos;ID locale e non ne ha nel registro</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Riletto</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>già presente</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NON INVIATO</translation>
    </message>
    <message>
        <source>sent, not read back</source>
        <translation>inviato, non riletto</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>accettato</translation>
    </message>
    <message>
        <source>NOT TAKEN</source>
        <translation>NON ACCETTATO</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Nessuna porta seriale trovata.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Produttore</translation>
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
        <translation>N. serie</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>nothing differs</source>
        <translation>nessuna differenza</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 impostazione differisce</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ</source>
        <translation>
            <numerusform>%n impostazione differisce</numerusform>
            <numerusform>%n impostazioni differiscono</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Verbale: %1</translation>
    </message>
    <message>
        <source>Registry: %1; kept in the journal, sent on the next call to the registry</source>
        <translation>Registro: %1; tenuto nel giornale, inviato alla prossima chiamata al registro</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Nessun ID locale è di due dispositivi, e nessuna prenotazione è aperta.</translation>
    </message>
    <message numerus="yes">
        <source>Network %1: local ID %2 is held by %n units:</source>
        <translation>
            <numerusform>Rete %1: l&apos;ID locale %2 è di %n dispositivo:</numerusform>
            <numerusform>Rete %1: l&apos;ID locale %2 è di %n dispositivi:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, of unknown age, at station %3 (%4, port %5).</source>
        <translation>Rete %1: l&apos;ID locale %2 è prenotato, da un tempo sconosciuto, alla postazione %3 (%4, porta %5).</translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, %3 s ago by the registry&apos;s clock, at station %4 (%5, port %6).</source>
        <translation>Rete %1: l&apos;ID locale %2 è prenotato, %3 s fa secondo l&apos;orologio del registro, alla postazione %4 (%5, porta %6).</translation>
    </message>
    <message>
        <source>Evidence: operation %1, %2 at %3 on %4: %5</source>
        <translation>Prova: operazione %1, %2 a %3 il %4: %5</translation>
    </message>
    <message>
        <source>Left open by a run that did not end; nothing since says a unit holds it. Once you know none does: lora-config-cli release --network %1 --local %2</source>
        <translation>Lasciato aperto da un&apos;esecuzione non terminata; da allora nulla dice che un dispositivo lo abbia. Quando è certo che nessuno lo ha: lora-config-cli release --network %1 --local %2</translation>
    </message>
    <message>
        <source>A unit may hold it: read the unit these operations name. Only when none holds it: lora-config-cli release --network %1 --local %2 --force %3</source>
        <translation>Un dispositivo può averlo: leggere il dispositivo che queste operazioni indicano. Solo se nessuno lo ha: lora-config-cli release --network %1 --local %2 --force %3</translation>
    </message>
    <message>
        <source>Its write may still be going (a write takes up to %1 s): do not release it yet.</source>
        <translation>La sua scrittura può essere ancora in corso (una scrittura dura fino a %1 s): non rilasciarlo ancora.</translation>
    </message>
    <message>
        <source>Network %1, %2 to %3</source>
        <translation>Rete %1, da %2 a %3</translation>
    </message>
    <message>
        <source>Network %1 (%2), %3 to %4</source>
        <translation>Rete %1 (%2), da %3 a %4</translation>
    </message>
    <message>
        <source>Units %1: %2 verified, %3 not verified or written in part, %4 failed, %5 nothing needed, %6 read only</source>
        <translation>Dispositivi %1: verificati %2, non verificati o scritti in parte %3, falliti %4, senza niente da fare %5, solo letti %6</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit</source>
        <translation>
            <numerusform>%n tentativo non ha inviato nulla a nessun dispositivo</numerusform>
            <numerusform>%n tentativi non hanno inviato nulla a nessun dispositivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>duplicate ID</source>
        <translation>ID duplicato</translation>
    </message>
    <message>
        <source>reservation open</source>
        <translation>prenotazione aperta</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units</source>
        <translation>
            <numerusform>L&apos;ID locale %1 è di %n dispositivo</numerusform>
            <numerusform>L&apos;ID locale %1 è di %n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and the write did not end (%2, %3)</source>
        <translation>L&apos;ID locale %1 è prenotato e la scrittura non è terminata (%2, %3)</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Impronta %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Verifica: %1</translation>
    </message>
    <message>
        <source>%1: waiting</source>
        <translation>%1: in attesa</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1: plug the adapter in again and run &apos;lora-config-cli ports&apos; to see the ports.</source>
        <translation>%1: ricollegare l&apos;adattatore ed eseguire &apos;lora-config-cli ports&apos; per vedere le porte.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then run the command again.</source>
        <translation>%1: spegnere e riaccendere il dispositivo, poi eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>%1; run the command again.</source>
        <translation>%1; eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>%1: run the command again.</source>
        <translation>%1: eseguire di nuovo il comando.</translation>
    </message>
    <message>
        <source>%1. If it is that unit, run the command again with &apos;--if-done keep&apos;; if it is a second unit, with &apos;--if-done renumber&apos; to give it a new local ID.</source>
        <translation>%1. Se è quel dispositivo, eseguire di nuovo il comando con &apos;--if-done keep&apos;; se è un secondo dispositivo, con &apos;--if-done renumber&apos; per dargli un nuovo ID locale.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again and give it with &apos;--label&apos;.</source>
        <translation>%1. Scansionare di nuovo l&apos;etichetta di questo dispositivo e indicarla con &apos;--label&apos;.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; &apos;lora-config-cli check&apos; shows the unit that holds it.</source>
        <translation>%1. Dare a questo dispositivo un altro ID locale o ID rete; &apos;lora-config-cli check&apos; mostra il dispositivo che lo ha.</translation>
    </message>
    <message>
        <source>Failed: not in the plan</source>
        <translation>Non riuscito: non è nel piano</translation>
    </message>
    <message>
        <source>Failed: not recorded</source>
        <translation>Non riuscito: nessun verbale</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Fatto: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>%1: plug the adapter in again and click Refresh Coms.</source>
        <translation>%1: ricollegare l&apos;adattatore e fare clic su «Aggiorna porte».</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then click Read Device.</source>
        <translation>%1: spegnere e riaccendere il dispositivo, poi fare clic su «Leggi dispositivo».</translation>
    </message>
    <message>
        <source>%1; click Read Device again.</source>
        <translation>%1; fare di nuovo clic su «Leggi dispositivo».</translation>
    </message>
    <message>
        <source>%1: click Read Device first.</source>
        <translation>%1: fare prima clic su «Leggi dispositivo».</translation>
    </message>
    <message>
        <source>%1. Apply again and say whether it is that unit.</source>
        <translation>%1. Fare di nuovo clic su «Apply» e indicare se è quel dispositivo.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again, or correct the label typed.</source>
        <translation>%1. Scansionare di nuovo l&apos;etichetta di questo dispositivo o correggere l&apos;etichetta digitata.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; Site Units… shows the unit that holds it.</source>
        <translation>%1. Dare a questo dispositivo un altro ID locale o ID rete; «Site Units…» mostra il dispositivo che lo ha.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Non è stato scritto nulla: %1</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>l&apos;etichetta data ora è %1, quella del registro %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>le sue altre impostazioni differiscono dal profilo</translation>
    </message>
    <message>
        <source>The unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID. Nothing was written yet.

Is it that unit (it keeps its local ID and gets the rest of the profile), or a second unit (it gets a new local ID)?</source>
        <translation>Il dispositivo ha l&apos;ID locale %1 della rete %2, già assegnato: %3; %4, quindi può essere quel dispositivo o un secondo dispositivo con lo stesso ID. Non è stato ancora scritto nulla.

È quel dispositivo (mantiene il suo ID locale e riceve il resto del profilo) o un secondo dispositivo (riceve un nuovo ID locale)?</translation>
    </message>
    <message>
        <source>Not in the registry yet: %1. Kept on this computer, and sent to the registry with its next call.</source>
        <translation>Non ancora nel registro: %1. Conservato su questo computer e inviato al registro alla prossima chiamata.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Non nel registro: %1.</translation>
    </message>
    <message>
        <source>No port to talk to: plug in the USB serial adapter and click Refresh Coms.</source>
        <translation>Nessuna porta con cui comunicare: collegare l&apos;adattatore USB seriale e fare clic su «Aggiorna porte».</translation>
    </message>
</context>
</TS>

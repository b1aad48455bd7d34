<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Assignments</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <source>1 to 4 hex digits, with or without 0x</source>
        <translation>da 1 a 4 cifre esadecimali, con o senza 0x</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>write KEY=VALUE, e.g. channel=5</source>
        <translation>scrivere KEY=VALUE, ad es. channel=5</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <source>unknown key %1; the keys are %2</source>
        <translation>chiave sconosciuta %1; le chiavi sono %2</translation>
    </message>
    <message>
        <source>the mode is rudi or radio</source>
        <translation>il modo è rudi o radio</translation>
    </message>
    <message>
        <source>the %1 is %2</source>
        <translation>il valore di %1 è %2</translation>
    </message>
    <message>
        <source>an ID is %1</source>
        <translation>un ID ha %1</translation>
    </message>
    <message>
        <source>the cast mode is unicast or multicast</source>
        <translation>il tipo invio è unicast o multicast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ID: an ID is %2</source>
        <translation>«%1» non è un ID: un ID ha %2</translation>
    </message>
    <message>
        <source>%1 is in the list twice</source>
        <translation>%1 è due volte nell&apos;elenco</translation>
    </message>
    <message>
        <source>the unit holds %1 multicast IDs at most</source>
        <translation>il dispositivo accetta al massimo %1 ID multicast</translation>
    </message>
</context>
<context>
    <name>CommissioningPage</name>
    <message>
        <source>≠ differs</source>
        <translation>≠ diverso</translation>
    </message>
    <message>
        <source>= same</source>
        <translation>= uguale</translation>
    </message>
    <message>
        <source>– not compared</source>
        <translation>– non confrontato</translation>
    </message>
    <message>
        <source>✓ taken</source>
        <translation>✓ accettato</translation>
    </message>
    <message>
        <source>– not sent</source>
        <translation>– non inviato</translation>
    </message>
    <message>
        <source>? not verified</source>
        <translation>? non verificato</translation>
    </message>
    <message>
        <source>No profile: click Open Profile… or New Profile… first.</source>
        <translation>Nessun profilo: fare prima clic su Apri profilo… o Nuovo profilo….</translation>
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
        <translation>Come si mette in servizio un sito

1.  Aprire il profilo del sito (Apri profilo…) o crearne uno (Nuovo profilo…);
     Modulo come profilo… ne crea uno dalle impostazioni lette nel modulo.
2.  Collegare un dispositivo, sceglierne la porta e fare clic su Confronta: nulla viene scritto.
3.  Fare clic su Applica: ciò che differisce viene scritto, il dispositivo si riavvia e viene riletto.
     Prima digitare o scansionare l&apos;etichetta del dispositivo, per legarla al suo verbale.
4.  Collegare il dispositivo successivo e ripetere 2 e 3; un contatore di ID locale prende il
     prossimo ID libero della rete dal registro, mai uno già usato da un altro dispositivo.
5.  Dispositivi del sito… elenca i dispositivi della rete, li verifica e crea il rapporto.</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profili (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open profile</source>
        <translation>Apri profilo</translation>
    </message>
    <message>
        <source>Replace your edits in the form?</source>
        <translation>Sostituire le modifiche nel modulo?</translation>
    </message>
    <message>
        <source>Already commissioned?</source>
        <translation>Già messo in servizio?</translation>
    </message>
    <message>
        <source>Same Unit: Keep Its ID</source>
        <translation>Stesso dispositivo: mantieni ID</translation>
    </message>
    <message>
        <source>Second Unit: New ID</source>
        <translation>Secondo dispositivo: nuovo ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importa piano</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Piani (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Replace the plan?</source>
        <translation>Sostituire il piano?</translation>
    </message>
    <message>
        <source>Replace a unit</source>
        <translation>Sostituisci un dispositivo</translation>
    </message>
    <message>
        <source>The unit on the port, labelled %1, takes the row of the failed unit labelled:</source>
        <translation>Il dispositivo sulla porta, etichetta %1, prende la riga del dispositivo guasto con etichetta:</translation>
    </message>
    <message>
        <source>Open Profile…</source>
        <translation>Apri profilo…</translation>
    </message>
    <message>
        <source>Opens a profile file and puts its settings into the form; no unit is touched</source>
        <translation>Apre un file di profilo e ne mette le impostazioni nel modulo; nessun dispositivo viene toccato</translation>
    </message>
    <message>
        <source>New Profile…</source>
        <translation>Nuovo profilo…</translation>
    </message>
    <message>
        <source>Makes a profile in the editor, setting by setting</source>
        <translation>Crea un profilo nell&apos;editor, impostazione per impostazione</translation>
    </message>
    <message>
        <source>Edit Profile…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Changes the open profile in the editor</source>
        <translation>Modifica il profilo aperto nell&apos;editor</translation>
    </message>
    <message>
        <source>Save Form As Profile…</source>
        <translation>Modulo come profilo…</translation>
    </message>
    <message>
        <source>Makes a profile of the settings in the form and opens it in the editor</source>
        <translation>Crea un profilo dalle impostazioni del modulo e lo apre nell&apos;editor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Reads the unit and shows each setting beside the profile&apos;s; nothing is written</source>
        <translation>Legge il dispositivo e mostra ogni impostazione accanto a quella del profilo; nulla viene scritto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Writes what differs from the profile to the unit, reboots it, reads it back and records the result</source>
        <translation>Scrive nel dispositivo ciò che differisce dal profilo, lo riavvia, lo rilegge e mette a verbale il risultato</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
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
        <source>type or scan</source>
        <translation>digitare o scansionare</translation>
    </message>
    <message>
        <source>Label on the unit</source>
        <translation>Etichetta del dispositivo</translation>
    </message>
    <message>
        <source>The serial number on the unit&apos;s sticker, recorded with its local ID</source>
        <translation>Il numero di serie sull&apos;adesivo del dispositivo, registrato con il suo ID locale</translation>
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
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Unit and profile, setting by setting</source>
        <translation>Dispositivo e profilo, impostazione per impostazione</translation>
    </message>
    <message>
        <source>How a site is commissioned</source>
        <translation>Come si mette in servizio un sito</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Open Records Folder</source>
        <translation>Cartella dei verbali</translation>
    </message>
    <message>
        <source>Opens the folder of the records, one CSV file a day</source>
        <translation>Apre la cartella dei verbali, un file CSV al giorno</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Registry in use</source>
        <translation>Registro in uso</translation>
    </message>
    <message>
        <source>Site Plan…</source>
        <translation>Piano del sito…</translation>
    </message>
    <message>
        <source>The network&apos;s plan: import it, check it, see each planned unit&apos;s state, replace a failed unit</source>
        <translation>Il piano della rete: importarlo, verificarlo, vedere lo stato di ogni dispositivo previsto, sostituire un dispositivo guasto</translation>
    </message>
    <message>
        <source>Site Units…</source>
        <translation>Dispositivi sito…</translation>
    </message>
    <message>
        <source>Lists the network&apos;s units in the registry, checks for duplicates, exports them and makes the report</source>
        <translation>Elenca i dispositivi della rete nel registro, cerca i duplicati, li esporta e crea il rapporto</translation>
    </message>
    <message>
        <source>Profile %1 not opened: %2</source>
        <translation>Profilo %1 non aperto: %2</translation>
    </message>
    <message>
        <source>The form holds changes you made since it was last read or filled. Put the profile %1 into the form and replace them?</source>
        <translation>Il modulo contiene modifiche fatte dopo l&apos;ultima lettura o compilazione. Mettere il profilo %1 nel modulo e sostituirle?</translation>
    </message>
    <message>
        <source>Profile %1 opened and put into the form: %2. Nothing was written to any unit.</source>
        <translation>Profilo %1 aperto e messo nel modulo: %2. Nulla è stato scritto in alcun dispositivo.</translation>
    </message>
    <message>
        <source>Profile %1 opened; the form keeps your edits, nothing of the profile was put into it. Nothing was written to any unit.</source>
        <translation>Profilo %1 aperto; il modulo mantiene le modifiche, nulla del profilo vi è stato messo. Nulla è stato scritto in alcun dispositivo.</translation>
    </message>
    <message>
        <source>%1 (the Local ID comes from the registry at Apply)</source>
        <translation>%1 (l&apos;ID locale viene dal registro con Applica)</translation>
    </message>
    <message>
        <source>every setting from the profile</source>
        <translation>tutte le impostazioni dal profilo</translation>
    </message>
    <message>
        <source>the profile keeps every setting of the unit</source>
        <translation>il profilo mantiene tutte le impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>%1 from the profile; %2 kept from the unit</source>
        <translation>%1 dal profilo; %2 mantenuti dal dispositivo</translation>
    </message>
    <message>
        <source>Editing the copy opened earlier, as %1. Save writes it again.</source>
        <translation>Si modifica la copia aperta prima, poiché %1. Salva la riscrive.</translation>
    </message>
    <message>
        <source>No profile made from the form: %1</source>
        <translation>Nessun profilo creato dal modulo: %1</translation>
    </message>
    <message>
        <source>Profile %1 saved and open on the page; the form was not changed. Nothing was written to any unit.</source>
        <translation>Profilo %1 salvato e aperto nella pagina; il modulo non è cambiato. Nulla è stato scritto in alcun dispositivo.</translation>
    </message>
    <message>
        <source>the profile %1 cannot be used now: %2</source>
        <translation>il profilo %1 non è utilizzabile ora: %2</translation>
    </message>
    <message>
        <source>The profile %1 changed on disk since it was opened and was read again: %2.</source>
        <translation>Il profilo %1 è cambiato su disco dopo l&apos;apertura ed è stato riletto: %2.</translation>
    </message>
    <message>
        <source>its settings are the same</source>
        <translation>le sue impostazioni sono le stesse</translation>
    </message>
    <message>
        <source>keep the unit&apos;s own</source>
        <translation>mantenere quello del dispositivo</translation>
    </message>
    <message>
        <source>fixed, %1</source>
        <translation>fisso, %1</translation>
    </message>
    <message>
        <source>next free from %1, step %2</source>
        <translation>prossimo libero da %1, passo %2</translation>
    </message>
    <message>
        <source>✗ not taken: holds %1</source>
        <translation>✗ non accettato: contiene %1</translation>
    </message>
    <message>
        <source>Not compared: %1. Open it again once it is right.</source>
        <translation>Non confrontato: %1. Riaprirlo quando è corretto.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Non nel registro: %1.</translation>
    </message>
    <message>
        <source>Not compared on %1: %2. Nothing was written.</source>
        <translation>Non confrontato su %1: %2. Nulla è stato scritto.</translation>
    </message>
    <message>
        <source>Nothing differs on %1: the unit holds the profile&apos;s settings. Nothing was written.</source>
        <translation>Nulla differisce su %1: il dispositivo ha le impostazioni del profilo. Nulla è stato scritto.</translation>
    </message>
    <message>
        <source>%1 of %2 settings differ on %3: %4. Nothing was written.</source>
        <translation>Su %3 differiscono %1 impostazioni su %2: %4. Nulla è stato scritto.</translation>
    </message>
    <message>
        <source>Already commissioned as %1.</source>
        <translation>Già messo in servizio come %1.</translation>
    </message>
    <message>
        <source>Nothing was written: %1. Open it again once it is right.</source>
        <translation>Nulla è stato scritto: %1. Riaprirlo quando è corretto.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Nulla è stato scritto.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 in the plan: %2 is retired.</source>
        <translation>%1 sostituisce %2 nel piano: %2 è dismesso.</translation>
    </message>
    <message>
        <source>Row %1 of the plan: %2.</source>
        <translation>Riga %1 del piano: %2.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry.</source>
        <translation>ID locale %1 dal registro.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry (sent, not read back).</source>
        <translation>ID locale %1 dal registro (inviato, non riletto).</translation>
    </message>
    <message>
        <source>It kept its local ID: already commissioned as %1.</source>
        <translation>Ha mantenuto il suo ID locale: già messo in servizio come %1.</translation>
    </message>
    <message>
        <source>Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Dare a questo dispositivo un altro ID locale; Dispositivi sito… li elenca entrambi.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry.</source>
        <translation>Identità non verificata: un dispositivo in modo Radio non riporta un ID locale e non ne ha nel registro.</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s)</source>
        <translation>%1 (di questo computer)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s), station %2</source>
        <translation>%1 (di questo computer), postazione %2</translation>
    </message>
    <message>
        <source>%1, station %2</source>
        <translation>%1, postazione %2</translation>
    </message>
    <message>
        <source>%1. Note: %2 names another registry, %3, which the command-line tool uses on this computer.</source>
        <translation>%1. Nota: %2 indica un altro registro, %3, che lo strumento a riga di comando usa su questo computer.</translation>
    </message>
    <message>
        <source>%1. Correct the location, or click New Registry… to make one there.</source>
        <translation>%1. Correggere la posizione, o fare clic su Nuovo registro… per crearne uno lì.</translation>
    </message>
    <message>
        <source>Chosen, but it cannot be used now; nothing is written until it can: %1</source>
        <translation>Scelto, ma non utilizzabile ora; nulla viene scritto finché non lo è: %1</translation>
    </message>
    <message>
        <source>%1 exists already: choose it with Use, or give a new file&apos;s name.</source>
        <translation>%1 esiste già: sceglierlo con Usa, o indicare il nome di un nuovo file.</translation>
    </message>
    <message>
        <source>New registry</source>
        <translation>Nuovo registro</translation>
    </message>
    <message>
        <source>Registries (*.sqlite);;All files (*)</source>
        <translation>Registri (*.sqlite);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export the registry</source>
        <translation>Esporta il registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Release a local ID?</source>
        <translation>Liberare un ID locale?</translation>
    </message>
    <message>
        <source>Cannot make the records folder %1.</source>
        <translation>Impossibile creare la cartella dei verbali %1.</translation>
    </message>
    <message>
        <source>Cannot open the records folder %1.</source>
        <translation>Impossibile aprire la cartella dei verbali %1.</translation>
    </message>
    <message>
        <source>The last profile, %1, was not opened: %2</source>
        <translation>L&apos;ultimo profilo, %1, non è stato aperto: %2</translation>
    </message>
    <message>
        <source>Open the network&apos;s profile first: a plan belongs to the profile&apos;s network ID, and takes its shared settings.</source>
        <translation>Aprire prima il profilo della rete: un piano appartiene all&apos;ID rete del profilo e ne prende le impostazioni comuni.</translation>
    </message>
    <message>
        <source>Nothing was imported: open the network&apos;s profile first; the plan takes its network ID and shared settings.</source>
        <translation>Nulla è stato importato: aprire prima il profilo della rete; il piano ne prende l&apos;ID rete e le impostazioni comuni.</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>troppo grande per un piano</translation>
    </message>
    <message>
        <source>Nothing was imported: %1: %2.</source>
        <translation>Nulla è stato importato: %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) refused.</source>
        <translation>
            <numerusform>Nulla è stato importato: %n riga rifiutata.</numerusform>
            <numerusform>Nulla è stato importato: %n righe rifiutate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nulla è stato importato: %1</translation>
    </message>
    <message>
        <source>~ profile: %1</source>
        <translation>~ profilo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes the plan of network %2:
%3

Take the %n change(s)?</source>
        <translation>
            <numerusform>%1 modifica il piano della rete %2:
%3

Accettare la %n modifica?</numerusform>
            <numerusform>%1 modifica il piano della rete %2:
%3

Accettare le %n modifiche?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: the plan of network %1 stays as it was.</source>
        <translation>Nulla è stato importato: il piano della rete %1 resta com&apos;era.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 changed on disk; import it again.</source>
        <translation>Nulla è stato importato: %1 è cambiato su disco; importarlo di nuovo.</translation>
    </message>
    <message>
        <source>Imported the plan of network %1 from %2.</source>
        <translation>Piano della rete %1 importato da %2.</translation>
    </message>
    <message>
        <source>The plan is clean.</source>
        <translation>Il piano è senza errori.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s); the network&apos;s writes are refused until the plan is corrected:</source>
        <translation>
            <numerusform>%n rilievo; le scritture della rete sono rifiutate finché il piano non è corretto:</numerusform>
            <numerusform>%n rilievi; le scritture della rete sono rifiutate finché il piano non è corretto:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1 has no plan: Import Plan… reads one.</source>
        <translation>La rete %1 non ha un piano: Importa piano… ne legge uno.</translation>
    </message>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Il piano della rete %1 è senza errori.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Il piano della rete %1: %n rilievo; le sue scritture sono rifiutate finché il piano non è corretto.</numerusform>
            <numerusform>Il piano della rete %1: %n rilievi; le sue scritture sono rifiutate finché il piano non è corretto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: type or scan the new unit&apos;s label on the page first; it takes the failed unit&apos;s row.</source>
        <translation>Nulla è stato inviato: digitare o scansionare prima nella pagina l&apos;etichetta del nuovo dispositivo; prende la riga del dispositivo guasto.</translation>
    </message>
</context>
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
    <name>LogPage</name>
    <message>
        <source>Conversation log</source>
        <translation>Registro della comunicazione</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Salva registro…</translation>
    </message>
    <message>
        <source>Saves every line of the conversation log to a text file</source>
        <translation>Salva tutte le righe del registro in un file di testo</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Salva registro</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Registro salvato in %1.</translation>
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
    <name>PlanDialog</name>
    <message>
        <source>Site Plan: network %1</source>
        <translation>Piano del sito: rete %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>The plan&apos;s units and where each stands</source>
        <translation>I dispositivi del piano e lo stato di ciascuno</translation>
    </message>
    <message>
        <source>Import Plan…</source>
        <translation>Importa piano…</translation>
    </message>
    <message>
        <source>Reads a plan file (CSV) into the registry for the open profile&apos;s network</source>
        <translation>Legge un file di piano (CSV) nel registro per la rete del profilo aperto</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Checks the plan as a whole network</source>
        <translation>Verifica il piano come rete intera</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Sostituisci…</translation>
    </message>
    <message>
        <source>The unit on the port, with the label typed on the page, takes a failed unit&apos;s row and is written</source>
        <translation>Il dispositivo sulla porta, con l&apos;etichetta digitata nella pagina, prende la riga di un dispositivo guasto e viene scritto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the plan</source>
        <translation>Chiude il piano</translation>
    </message>
    <message>
        <source>Network %1 has no plan yet.</source>
        <translation>La rete %1 non ha ancora un piano.</translation>
    </message>
    <message numerus="yes">
        <source>%1 done, %2 to do, %3 failed, %4 differ, %5 replaced; %n unit(s) found that are not in the plan</source>
        <translation>
            <numerusform>%1 fatti, %2 da fare, %3 falliti, %4 diversi, %5 sostituiti; %n dispositivo trovato fuori dal piano</numerusform>
            <numerusform>%1 fatti, %2 da fare, %3 falliti, %4 diversi, %5 sostituiti; %n dispositivi trovati fuori dal piano</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1: contiene %2</translation>
    </message>
</context>
<context>
    <name>PlanOutput</name>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Il piano della rete %1 è senza rilievi.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Piano della rete %1: %n rilievo; i suoi dispositivi non vengono scritti finché il piano non è corretto.</numerusform>
            <numerusform>Piano della rete %1: %n rilievi; i suoi dispositivi non vengono scritti finché il piano non è corretto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plan of network %1: %2 done, %3 to do, %4 failed, %5 differ, %6 replaced</source>
        <translation>Piano della rete %1: %2 fatti, %3 da fare, %4 non riusciti, %5 differiscono, %6 sostituiti</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> da %1</translation>
    </message>
    <message>
        <source>: holds %1</source>
        <translation>: ha %1</translation>
    </message>
    <message>
        <source>Units not in the plan:</source>
        <translation>Dispositivi non presenti nel piano:</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(senza etichetta)</translation>
    </message>
    <message>
        <source>network %1 has a plan, and a unit of it is written by its label; give --label with the label on the unit</source>
        <translation>la rete %1 ha un piano, e i suoi dispositivi si scrivono in base all&apos;etichetta; indicare --label con l&apos;etichetta del dispositivo</translation>
    </message>
    <message>
        <source>the label %1 is not in the plan of network %2; scan the unit&apos;s label again, or add its row to the plan and import it (&apos;%3 plan status --network %2&apos; lists the labels)</source>
        <translation>l&apos;etichetta %1 non è nel piano della rete %2; scansionare di nuovo l&apos;etichetta del dispositivo, oppure aggiungere la sua riga al piano e importarlo («%3 plan status --network %2» elenca le etichette)</translation>
    </message>
    <message>
        <source>the label %1 is a unit outside this site in the plan of network %2; it is never written here</source>
        <translation>l&apos;etichetta %1 è, nel piano della rete %2, un dispositivo esterno a questo sito; qui non viene mai scritto</translation>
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
    <name>ProfileEditor</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IDs separated by blanks; none: empty</source>
        <translation>ID separati da spazi; nessuno: vuoto</translation>
    </message>
    <message>
        <source>e.g. Site A, hall 3</source>
        <translation>es. Sito A, capannone 3</translation>
    </message>
    <message>
        <source>step</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>Local ID counter step</source>
        <translation>Passo del contatore dell&apos;ID locale</translation>
    </message>
    <message>
        <source>to</source>
        <translation>fino a</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Local ID counter end</source>
        <translation>Fine del contatore dell&apos;ID locale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Writes the profile to its file, after showing what changes</source>
        <translation>Scrive il profilo nel suo file, dopo aver mostrato cosa cambia</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Writes the profile to a file you choose</source>
        <translation>Scrive il profilo in un file a scelta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the editor; edits not saved are asked about</source>
        <translation>Chiude l&apos;editor; chiede cosa fare delle modifiche non salvate</translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation>Salva profilo con nome</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profili (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save the profile?</source>
        <translation>Salvare il profilo?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valore</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
    <message>
        <source>A new profile has no file yet: Save As… chooses one</source>
        <translation>Un nuovo profilo non ha ancora un file: «Salva con nome…» ne sceglie uno</translation>
    </message>
    <message>
        <source>The new profile has edits that are not saved. Save them before the editor closes?</source>
        <translation>Il nuovo profilo ha modifiche non salvate. Salvarle prima di chiudere l&apos;editor?</translation>
    </message>
    <message>
        <source>%1 has edits that are not saved. Save them before the editor closes?</source>
        <translation>%1 ha modifiche non salvate. Salvarle prima di chiudere l&apos;editor?</translation>
    </message>
    <message>
        <source>missing; type a value or choose &quot;%1&quot;</source>
        <translation>manca; inserire un valore o scegliere «%1»</translation>
    </message>
    <message>
        <source>missing; type 1 to 255</source>
        <translation>manca; inserire da 1 a 255</translation>
    </message>
    <message>
        <source>step: %1</source>
        <translation>passo: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not saved: correct the fields marked in red.</source>
        <translation>Non salvato: correggere i campi segnati in rosso.</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>Sostituire %1?</translation>
    </message>
    <message>
        <source>%1 is not a profile this tool can read:
%2

Saving replaces all it holds. Replace it?</source>
        <translation>%1 non è un profilo che questo programma sa leggere:
%2

Salvando si sostituisce tutto il contenuto. Sostituirlo?</translation>
    </message>
    <message>
        <source>Change %1?</source>
        <translation>Modificare %1?</translation>
    </message>
    <message>
        <source>Saving changes the profile %1:

• %2

Save these changes?</source>
        <translation>Salvando si modifica il profilo %1:

• %2

Salvare queste modifiche?</translation>
    </message>
    <message>
        <source>Not saved: %1 was left as it was.</source>
        <translation>Non salvato: %1 è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Salvato come %1.</translation>
    </message>
    <message>
        <source>keep the unit&apos;s</source>
        <translation>valore del dispositivo</translation>
    </message>
    <message>
        <source>set to</source>
        <translation>imposta a</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fisso</translation>
    </message>
    <message>
        <source>counter from</source>
        <translation>contatore da</translation>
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
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Cannot write the record %1: %2</source>
        <translation>Impossibile scrivere il verbale %1: %2</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk</source>
        <translation>la riga non si può sincronizzare sul disco</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk: %1</source>
        <translation>la riga non si può sincronizzare sul disco: %1</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Cannot open the registry %1: %2</source>
        <translation>Impossibile aprire il registro %1: %2</translation>
    </message>
    <message>
        <source>there is no registry file there (a new registry is made only when asked for)</source>
        <translation>lì non c&apos;è alcun file di registro (un nuovo registro si crea solo su richiesta)</translation>
    </message>
    <message>
        <source>The registry %1 was used from a second thread; each thread takes a registry object of its own</source>
        <translation>Il registro %1 è stato usato da un secondo thread; ogni thread usa un proprio oggetto registro</translation>
    </message>
    <message>
        <source>this build of lora-config has no PostgreSQL support; give the path of an SQLite file instead</source>
        <translation>questa build di lora-config non supporta PostgreSQL; indicare invece il percorso di un file SQLite</translation>
    </message>
    <message>
        <source>Qt&apos;s SQL driver %1 is not installed</source>
        <translation>il driver SQL %1 di Qt non è installato</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>it lies on a network file system (%1), where SQLite&apos;s file locks are not safe. Stations that share a registry share a PostgreSQL server: give its location (postgresql://host/database) instead</source>
        <translation>si trova su un file system di rete (%1), dove i lock dei file di SQLite non sono sicuri. Le postazioni che condividono un registro condividono un server PostgreSQL: indicare invece il suo indirizzo (postgresql://host/database)</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: reserved %3</source>
        <translation>L&apos;ID locale %1 della rete %2 è di un altro dispositivo: prenotato %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: commissioned %3</source>
        <translation>L&apos;ID locale %1 della rete %2 è di un altro dispositivo: messo in servizio %3</translation>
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
        <source>first local ID</source>
        <translation>primo ID locale</translation>
    </message>
    <message>
        <source>last local ID</source>
        <translation>ultimo ID locale</translation>
    </message>
    <message>
        <source>The step %1 is not 1 to 65535</source>
        <translation>Il passo %1 non è tra 1 e 65535</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3, which the unit on the line does not hold</source>
        <translation>L&apos;etichetta %1 è di un altro dispositivo: rete %2, ID locale %3, che il dispositivo collegato non ha</translation>
    </message>
    <message>
        <source>No local ID of network %1 is free from %2 by %3 up to %4</source>
        <translation>Nessun ID locale della rete %1 è libero da %2 a passi di %3 fino a %4</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open: someone released it while the unit was written. Check the network for duplicates</source>
        <translation>La prenotazione dell&apos;ID locale %1 nella rete %2 non è più aperta: qualcuno l&apos;ha liberata mentre il dispositivo veniva scritto. Verificare i duplicati nella rete</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: something went out to the unit, which may hold the ID now</source>
        <translation>L&apos;ID locale %1 della rete %2 non viene liberato: qualcosa è stato inviato al dispositivo, che ora può avere l&apos;ID</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open</source>
        <translation>La prenotazione dell&apos;ID locale %1 nella rete %2 non è più aperta</translation>
    </message>
    <message>
        <source>No reservation of local ID %1 in network %2 is open</source>
        <translation>Nessuna prenotazione dell&apos;ID locale %1 nella rete %2 è aperta</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: operation %3 since it was reserved says a unit may hold it</source>
        <translation>L&apos;ID locale %1 della rete %2 non viene liberato: l&apos;operazione %3 dopo la prenotazione indica che un dispositivo può averlo</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: it was reserved %3 s ago at %4, and a write may take up to %5 s; it may still be going</source>
        <translation>L&apos;ID locale %1 della rete %2 non viene liberato: è stato prenotato %3 s fa su %4, e una scrittura può durare fino a %5 s; potrebbe essere ancora in corso</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: %2</source>
        <translation>Impossibile tenere la chiamata nel giornale del registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: its folder cannot be made</source>
        <translation>Impossibile tenere la chiamata nel giornale del registro %1: impossibile creare la sua cartella</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: another program holds it</source>
        <translation>Impossibile tenere la chiamata nel giornale del registro %1: un altro programma lo tiene</translation>
    </message>
    <message>
        <source>another program holds the registry journal</source>
        <translation>un altro programma tiene il giornale del registro</translation>
    </message>
    <message>
        <source>The plan of network %1 in the registry %2 holds a profile this version cannot read: %3</source>
        <translation>Il piano della rete %1 nel registro %2 contiene un profilo che questa versione non sa leggere: %3</translation>
    </message>
    <message>
        <source>A replacement needs the old unit&apos;s label and another, new one</source>
        <translation>Una sostituzione richiede l&apos;etichetta del vecchio dispositivo e un&apos;altra, nuova</translation>
    </message>
    <message>
        <source>The label %1 is no row of the plan of network %2</source>
        <translation>L&apos;etichetta %1 non è una riga del piano della rete %2</translation>
    </message>
    <message>
        <source>The label %1 is another row&apos;s of the plan of network %2 (row %3)</source>
        <translation>L&apos;etichetta %1 è di un&apos;altra riga del piano della rete %2 (riga %3)</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3</source>
        <translation>L&apos;etichetta %1 è di un altro dispositivo: rete %2, ID locale %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: %3</source>
        <translation>L&apos;ID locale %1 della rete %2 è di un altro dispositivo: %3</translation>
    </message>
    <message>
        <source>Nothing was copied: local ID %1 of network %2 is a unit&apos;s in the registry %3 already: %4</source>
        <translation>Non è stato copiato nulla: l&apos;ID locale %1 della rete %2 è già di un dispositivo nel registro %3: %4</translation>
    </message>
    <message>
        <source>Nothing was copied: the registry %1 holds a plan of network %2 already</source>
        <translation>Non è stato copiato nulla: il registro %1 contiene già un piano della rete %2</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: a newer version of this tool made it (schema %2; this one knows %3)</source>
        <translation>Impossibile aprire il registro %1: l&apos;ha creato una versione più recente di questo strumento (schema %2; questa conosce %3)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry (%2)</source>
        <translation>Impossibile aprire il registro %1: non contiene alcun registro (%2)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry yet</source>
        <translation>Impossibile aprire il registro %1: non contiene ancora alcun registro</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>fermato su richiesta</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>nessuna risposta entro %1 s</translation>
    </message>
    <message>
        <source>nothing takes connections there</source>
        <translation>lì nulla accetta connessioni</translation>
    </message>
    <message>
        <source>the registry did not answer in time; nothing was changed there</source>
        <translation>il registro non ha risposto in tempo; lì non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>stopped on request; nothing was changed there</source>
        <translation>fermato su richiesta; lì non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>another station kept it locked</source>
        <translation>un&apos;altra postazione lo ha tenuto bloccato</translation>
    </message>
    <message>
        <source>the file or its folder takes no writes</source>
        <translation>il file o la sua cartella non accetta scritture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <source>the file is not a registry</source>
        <translation>il file non è un registro</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full</source>
        <translation>il disco del server è pieno</translation>
    </message>
    <message>
        <source>the database takes no writes from this user</source>
        <translation>il database non accetta scritture da questo utente</translation>
    </message>
    <message>
        <source>the server refused the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>il server ha rifiutato l&apos;accesso (la password viene da ~/.pgpass o da un file di servizio)</translation>
    </message>
    <message>
        <source>the database does not exist</source>
        <translation>il database non esiste</translation>
    </message>
    <message>
        <source>no server answers</source>
        <translation>nessun server risponde</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>la connessione al server non è riuscita</translation>
    </message>
    <message>
        <source>the server refused the connection: the database, the user or the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>il server ha rifiutato la connessione: il database, l&apos;utente o l&apos;accesso (la password viene da ~/.pgpass o da un file di servizio)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: %3</source>
        <translation>Impossibile %1 nel registro %2: %3</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not 1 to 4 hex digits</source>
        <translation>Valore non valido (%1): «%2» non è di 1-4 cifre esadecimali</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: other stations kept getting in the way (%3)</source>
        <translation>Impossibile %1 nel registro %2: altre postazioni si sono messe continuamente di mezzo (%3)</translation>
    </message>
</context>
<context>
    <name>RegistryLocation</name>
    <message>
        <source>The registry location holds a password, and the location is kept in the settings: put the password in the PostgreSQL password file (~/.pgpass) or a service file (PGSERVICE) instead</source>
        <translation>L&apos;indirizzo del registro contiene una password, e l&apos;indirizzo viene salvato nelle impostazioni: mettere invece la password nel file delle password di PostgreSQL (~/.pgpass) o in un file di servizio (PGSERVICE)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no &quot;=&quot;</source>
        <translation>«%1» nell&apos;indirizzo del registro non ha «=»</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location has no closing quote</source>
        <translation>Il valore di «%1» nell&apos;indirizzo del registro non ha la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>The registry location names more than one server</source>
        <translation>L&apos;indirizzo del registro indica più di un server</translation>
    </message>
    <message>
        <source>The server address in the registry location has no &quot;]&quot;</source>
        <translation>L&apos;indirizzo del server nell&apos;indirizzo del registro non ha «]»</translation>
    </message>
    <message>
        <source>The registry location&apos;s server is not host:port</source>
        <translation>Il server dell&apos;indirizzo del registro non è nella forma host:porta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no value</source>
        <translation>«%1» nell&apos;indirizzo del registro non ha un valore</translation>
    </message>
    <message>
        <source>The registry location has &quot;%1&quot;, which is not a keyword this tool passes to the PostgreSQL client</source>
        <translation>L&apos;indirizzo del registro contiene «%1», che non è una parola chiave che questo strumento passa al client PostgreSQL</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location holds &quot;;&quot;</source>
        <translation>Il valore di «%1» nell&apos;indirizzo del registro contiene «;»</translation>
    </message>
    <message>
        <source>The registry location&apos;s server &quot;%1&quot; is not a host name, an address or a folder</source>
        <translation>Il server «%1» dell&apos;indirizzo del registro non è un nome host, un indirizzo né una cartella</translation>
    </message>
    <message>
        <source>The registry location&apos;s port &quot;%1&quot; is not a port number</source>
        <translation>La porta «%1» dell&apos;indirizzo del registro non è un numero di porta</translation>
    </message>
    <message>
        <source>The registry location&apos;s database name &quot;%1&quot; is not a name</source>
        <translation>Il nome del database «%1» nell&apos;indirizzo del registro non è un nome</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>server locale</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predefinito)</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2</source>
        <translation>database PostgreSQL %1 su %2</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3</source>
        <translation>database PostgreSQL %1 su %2:%3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2 as %3</source>
        <translation>database PostgreSQL %1 su %2 come %3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3 as %4</source>
        <translation>database PostgreSQL %1 su %2:%3 come %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a registry location: a PostgreSQL server is given as postgresql://user@host/database, a file by its path</source>
        <translation>«%1» non è un indirizzo di registro: un server PostgreSQL si indica come postgresql://utente@host/database, un file con il suo percorso</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the PostgreSQL keyword &quot;%2&quot; but is not a connection string (keyword=value pairs only)</source>
        <translation>«%1» contiene la parola chiave PostgreSQL «%2» ma non è una stringa di connessione (solo coppie chiave=valore)</translation>
    </message>
    <message>
        <source>--registry: no location given</source>
        <translation>--registry: nessun indirizzo indicato</translation>
    </message>
    <message>
        <source>the registry chosen in the window</source>
        <translation>il registro scelto nella finestra</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the registry location given (it holds a password)</source>
        <translation>l&apos;indirizzo di registro indicato (contiene una password)</translation>
    </message>
</context>
<context>
    <name>RegistryTask</name>
    <message>
        <source>reserve a local ID</source>
        <translation>prenotare un ID locale</translation>
    </message>
    <message>
        <source>look up a label</source>
        <translation>cercare un&apos;etichetta</translation>
    </message>
    <message>
        <source>settle a local ID</source>
        <translation>assegnare definitivamente un ID locale</translation>
    </message>
    <message>
        <source>record a unit</source>
        <translation>registrare un dispositivo</translation>
    </message>
    <message>
        <source>commit a local ID</source>
        <translation>confermare un ID locale</translation>
    </message>
    <message>
        <source>release a local ID</source>
        <translation>liberare un ID locale</translation>
    </message>
    <message>
        <source>release an open reservation</source>
        <translation>liberare una prenotazione aperta</translation>
    </message>
    <message>
        <source>check a fixed local ID</source>
        <translation>verificare un ID locale fisso</translation>
    </message>
    <message>
        <source>import the local-ID counters</source>
        <translation>importare i contatori degli ID locali</translation>
    </message>
    <message>
        <source>record an operation</source>
        <translation>registrare un&apos;operazione</translation>
    </message>
    <message>
        <source>read the operations</source>
        <translation>leggere le operazioni</translation>
    </message>
    <message>
        <source>store the plan</source>
        <translation>salvare il piano</translation>
    </message>
    <message>
        <source>read the plan</source>
        <translation>leggere il piano</translation>
    </message>
    <message>
        <source>list the replacements</source>
        <translation>elencare le sostituzioni</translation>
    </message>
    <message>
        <source>replace a unit</source>
        <translation>sostituire un dispositivo</translation>
    </message>
    <message>
        <source>read for the copy</source>
        <translation>leggere per la copia</translation>
    </message>
    <message>
        <source>copy into</source>
        <translation>copiare</translation>
    </message>
    <message>
        <source>look up a unit</source>
        <translation>cercare un dispositivo</translation>
    </message>
    <message>
        <source>check the registry</source>
        <translation>verificare i dati</translation>
    </message>
    <message>
        <source>list the units</source>
        <translation>elencare i dispositivi</translation>
    </message>
    <message>
        <source>list the networks</source>
        <translation>elencare le reti</translation>
    </message>
    <message>
        <source>export the registry</source>
        <translation>esportare i dati</translation>
    </message>
    <message>
        <source>write</source>
        <translation>scrivere</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The registry %1 holds no network yet</source>
        <translation>Il registro %1 non contiene ancora alcuna rete</translation>
    </message>
    <message>
        <source>The registry %1 holds %2 networks; choose one: %3</source>
        <translation>Il registro %1 contiene %2 reti; sceglierne una: %3</translation>
    </message>
    <message>
        <source>The registry %1 has no network &quot;%2&quot;; it has: %3</source>
        <translation>Il registro %1 non ha la rete «%2»; ha: %3</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Handover report</source>
        <translation>Rapporto di consegna</translation>
    </message>
    <message>
        <source>Handover report of network %1</source>
        <translation>Rapporto di consegna della rete %1</translation>
    </message>
    <message>
        <source>Units read or written since</source>
        <translation>Dispositivi letti o scritti dal</translation>
    </message>
    <message>
        <source>First day of the report</source>
        <translation>Primo giorno del rapporto</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Salva PDF…</translation>
    </message>
    <message>
        <source>Writes the report as a PDF file to a file you choose</source>
        <translation>Scrive il rapporto come PDF in un file a scelta</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Salva HTML…</translation>
    </message>
    <message>
        <source>Writes the report as a web page to a file you choose</source>
        <translation>Scrive il rapporto come pagina web in un file a scelta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Chiude la finestra</translation>
    </message>
    <message>
        <source>Save the handover report as</source>
        <translation>Salva il rapporto di consegna con nome</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Pagine web (*.html *.htm);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Saved %1 (units: %2, verified: %3; fingerprint %4)</source>
        <translation>Salvato %1 (dispositivi: %2, verificati: %3; impronta %4)</translation>
    </message>
</context>
<context>
    <name>RunFiles</name>
    <message>
        <source>--log %1 is %2: give the log a file of its own; nothing was done.</source>
        <translation>--log %1 è %2: dare al registro un file tutto suo; non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>il profilo %1</translation>
    </message>
    <message>
        <source>a record file</source>
        <translation>un file di verbale</translation>
    </message>
    <message>
        <source>the record file %1</source>
        <translation>il file di verbale %1</translation>
    </message>
    <message>
        <source>%1; nothing was written to any unit.</source>
        <translation>%1; non è stato scritto nulla su alcun dispositivo.</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>impossibile scrivere il registro %1: %2</translation>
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
    <name>SiteDialog</name>
    <message>
        <source>Site Units</source>
        <translation>Dispositivi del sito</translation>
    </message>
    <message>
        <source>Site Units: network %1</source>
        <translation>Dispositivi del sito: rete %1</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>this computer&apos;s file; or postgresql://user@server/site for a shared one</source>
        <translation>file locale; o postgresql://user@server/site se condiviso</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Uses the registry named in the field</source>
        <translation>Usa il registro indicato nel campo</translation>
    </message>
    <message>
        <source>New Registry…</source>
        <translation>Nuovo registro…</translation>
    </message>
    <message>
        <source>Makes a new, empty registry file and uses it</source>
        <translation>Crea un nuovo file di registro vuoto e lo usa</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>this computer&apos;s name</source>
        <translation>nome di questo computer</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>The network&apos;s units, today&apos;s first</source>
        <translation>I dispositivi della rete, quelli di oggi per primi</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Lists local IDs two units hold and reservations left open</source>
        <translation>Elenca gli ID locali usati da due dispositivi e le prenotazioni rimaste aperte</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Esporta CSV…</translation>
    </message>
    <message>
        <source>Writes every read and write of the network to a CSV file</source>
        <translation>Scrive ogni lettura e scrittura della rete in un file CSV</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Rapporto…</translation>
    </message>
    <message>
        <source>Makes the handover report of the network</source>
        <translation>Crea il rapporto di consegna della rete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Chiude l&apos;elenco</translation>
    </message>
    <message>
        <source>The profile names no network ID: open a profile that sets one, or Apply to a unit first.</source>
        <translation>Il profilo non indica un ID rete: aprire un profilo che lo imposti, o applicare prima a un dispositivo.</translation>
    </message>
    <message>
        <source>reserved, open</source>
        <translation>prenotato, aperto</translation>
    </message>
    <message>
        <source>duplicate: %1</source>
        <translation>duplicato: %1</translation>
    </message>
    <message>
        <source>No unit of network %1 in the registry yet.</source>
        <translation>Ancora nessun dispositivo della rete %1 nel registro.</translation>
    </message>
    <message numerus="yes">
        <source>%n units of network %1 in the registry %2.</source>
        <translation>
            <numerusform>%n dispositivo della rete %1 nel registro %2.</numerusform>
            <numerusform>%n dispositivi della rete %1 nel registro %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Nessun ID locale è usato da due dispositivi, e nessuna prenotazione è aperta.</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units: %2.</source>
        <translation>
            <numerusform>L&apos;ID locale %1 è usato da %n dispositivo: %2.</numerusform>
            <numerusform>L&apos;ID locale %1 è usato da %n dispositivi: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open of unknown age, at %2 (%3, port %4).</source>
        <translation>L&apos;ID locale %1 è prenotato e aperto da un tempo sconosciuto, presso %2 (%3, porta %4).</translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open for %2 s by the registry&apos;s clock, at %3 (%4, port %5).</source>
        <translation>L&apos;ID locale %1 è prenotato e aperto da %2 s secondo l&apos;orologio del registro, presso %3 (%4, porta %5).</translation>
    </message>
    <message>
        <source>operation %1 (%2 at %3, %4)</source>
        <translation>operazione %1 (%2 presso %3, %4)</translation>
    </message>
    <message>
        <source>A unit may hold it: %1. Read that unit.</source>
        <translation>Un dispositivo potrebbe averlo: %1. Leggere quel dispositivo.</translation>
    </message>
    <message>
        <source>Its write may still be going.</source>
        <translation>La sua scrittura potrebbe essere ancora in corso.</translation>
    </message>
    <message>
        <source>A run stopped during a write. Read the unit on that port to see whether it holds the ID.</source>
        <translation>Un&apos;esecuzione si è fermata durante una scrittura. Leggere il dispositivo su quella porta per vedere se ha l&apos;ID.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? Only if no unit holds it: a unit written in part may.</source>
        <translation>Liberare l&apos;ID locale %1 della rete %2? Solo se nessun dispositivo lo ha: un dispositivo scritto a metà potrebbe averlo.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? The operations listed say a unit may hold it: only if you read that unit and it holds another ID.</source>
        <translation>Liberare l&apos;ID locale %1 della rete %2? Le operazioni elencate dicono che un dispositivo potrebbe averlo: solo se avete letto quel dispositivo e ha un altro ID.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non esportato: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Esportato in %1.</translation>
    </message>
    <message>
        <source>Now using the registry %1.</source>
        <translation>Ora in uso il registro %1.</translation>
    </message>
    <message>
        <source>Made the registry %1; it is in use.</source>
        <translation>Registro %1 creato; è in uso.</translation>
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
        <source>read</source>
        <translation>letto</translation>
    </message>
</context>
<context>
    <name>SiteWrite</name>
    <message>
        <source>%1, reserved %2</source>
        <translation>%1, prenotato il %2</translation>
    </message>
    <message>
        <source>%1, commissioned %2</source>
        <translation>%1, messo in servizio il %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1, label %2</source>
        <translation>%1, etichetta %2</translation>
    </message>
    <message>
        <source>%1 (registry %2)</source>
        <translation>%1 (registro %2)</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, which %3 holds too</source>
        <translation>il dispositivo ha l&apos;ID locale %1 della rete %2, che ha anche %3</translation>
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
        <source>the unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID</source>
        <translation>il dispositivo ha l&apos;ID locale %1 della rete %2, già assegnato: %3; %4, quindi può essere quel dispositivo o un secondo dispositivo con lo stesso ID</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds local ID %2 of network %3, which is %4; this write is for %5. Another unit is on the adapter</source>
        <translation>È stato scritto solo il modo: dopo il riavvio il dispositivo su %1 ha l&apos;ID locale %2 della rete %3, cioè %4; questa scrittura è per %5. Sull&apos;adattatore c&apos;è un altro dispositivo</translation>
    </message>
    <message>
        <source>a unit with no label</source>
        <translation>un dispositivo senza etichetta</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>l&apos;etichetta %1</translation>
    </message>
</context>
<context>
    <name>StationSession</name>
    <message>
        <source>Cannot write the record %1: stopped on request while its row was being written; the record folder did not answer, and the row may be missing</source>
        <translation>Impossibile scrivere il verbale %1: fermato su richiesta mentre si scriveva la sua riga; la cartella dei verbali non ha risposto, e la riga potrebbe mancare</translation>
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
    <name>Tool</name>
    <message>
        <source>Released local ID %1 of network %2 in the registry %3.</source>
        <translation>ID locale %1 della rete %2 liberato nel registro %3.</translation>
    </message>
    <message>
        <source>%1: not in the registry yet: %2; kept in the journal, and sent on the next call to the registry</source>
        <translation>%1: non ancora nel registro: %2; tenuto nel giornale, e inviato alla prossima chiamata al registro</translation>
    </message>
    <message>
        <source>%1: not in the registry: %2</source>
        <translation>%1: non nel registro: %2</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>the location chosen in the window (Site Units)</source>
        <translation>l&apos;indirizzo scelto nella finestra (Site Units)</translation>
    </message>
    <message>
        <source>%1. Correct %2, or make a new registry there with &apos;%3 registry init %4&apos;</source>
        <translation>%1. Correggere %2, o creare lì un nuovo registro con «%3 registry init %4»</translation>
    </message>
    <message>
        <source>%1 is a registry already; nothing was changed.</source>
        <translation>%1 è già un registro; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Made the registry %1.</source>
        <translation>Registro %1 creato.</translation>
    </message>
    <message>
        <source>network %1 has no plan in the registry %2; see &apos;%3 plan import&apos;</source>
        <translation>la rete %1 non ha un piano nel registro %2; vedere «%3 plan import»</translation>
    </message>
    <message>
        <source>--replaces %1: network %2 has no plan; a replacement takes a planned unit&apos;s row</source>
        <translation>--replaces %1: la rete %2 non ha un piano; una sostituzione prende la riga di un dispositivo del piano</translation>
    </message>
    <message>
        <source>--if-done renumber: network %1 has a plan, and a planned unit&apos;s row gives its local ID</source>
        <translation>--if-done renumber: la rete %1 ha un piano, e la riga di un dispositivo del piano ne dà l&apos;ID locale</translation>
    </message>
    <message numerus="yes">
        <source>the plan of network %1 has %n finding(s), the first %2; no unit of it is written until the plan is corrected (see &apos;%3 plan check --network %1&apos;)</source>
        <translation>
            <numerusform>il piano della rete %1 ha %n rilievo: %2; nessun suo dispositivo viene scritto finché il piano non è corretto (vedere «%3 plan check --network %1»)</numerusform>
            <numerusform>il piano della rete %1 ha %n rilievi, il primo: %2; nessun suo dispositivo viene scritto finché il piano non è corretto (vedere «%3 plan check --network %1»)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: the unit %1 (local ID %2 of network %3) is on %4; a unit still on the line is not replaced. Take it off, or write it by its own label</source>
        <translation>Non è stato inviato nulla: il dispositivo %1 (ID locale %2 della rete %3) è su %4; un dispositivo ancora sulla linea non viene sostituito. Staccarlo, oppure scriverlo con la sua etichetta</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Non è stato inviato nulla: %1</translation>
    </message>
    <message>
        <source>cannot write the output to stdout: %1</source>
        <translation>impossibile scrivere l&apos;output su stdout: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>errore di scrittura</translation>
    </message>
    <message>
        <source>--port %1 and --port %2 are one adapter (%3) with two labels, %4 and %5; give it once</source>
        <translation>--port %1 e --port %2 sono un unico adattatore (%3) con due etichette, %4 e %5; indicarlo una sola volta</translation>
    </message>
    <message>
        <source>--port %1 is the adapter of --port %2 (%3): used once, as %2</source>
        <translation>--port %1 è l&apos;adattatore di --port %2 (%3): usato una volta, come %2</translation>
    </message>
    <message>
        <source>stopping: every unit is told to leave command mode and its port is closed…</source>
        <translation>arresto: a ogni dispositivo viene chiesto di uscire dal modo comandi e la sua porta viene chiusa…</translation>
    </message>
    <message numerus="yes">
        <source>local ID %1 cannot be given to %n units at once; give one port, or a counter rule in a profile</source>
        <translation>
            <numerusform>l&apos;ID locale %1 non può essere dato a %n dispositivo alla volta; indicare una sola porta, o una regola a contatore in un profilo</numerusform>
            <numerusform>l&apos;ID locale %1 non può essere dato a %n dispositivi alla volta; indicare una sola porta, o una regola a contatore in un profilo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 names no network ID: a plan&apos;s network is its profile&apos;s</source>
        <translation>%1 non indica un ID rete: la rete di un piano è quella del suo profilo</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: file inesistente</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>troppo grande per un piano</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n row(s) refused</source>
        <translation>
            <numerusform>non è stato importato nulla: %n riga rifiutata</numerusform>
            <numerusform>non è stato importato nulla: %n righe rifiutate</numerusform>
        </translation>
    </message>
    <message>
        <source>The new plan of network %1 changes:</source>
        <translation>Il nuovo piano della rete %1 cambia:</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: run again with --yes to take the %n change(s)</source>
        <translation>
            <numerusform>non è stato importato nulla: eseguire di nuovo con --yes per accettare la %n modifica</numerusform>
            <numerusform>non è stato importato nulla: eseguire di nuovo con --yes per accettare le %n modifiche</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the plan of network %1: %2, into the registry %3.</source>
        <translation>Piano della rete %1 importato: %2, nel registro %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1, %2, %3 and %4 from %5 into %6.</source>
        <translation>Copiati %1, %2, %3 e %4 da %5 a %6.</translation>
    </message>
    <message numerus="yes">
        <source>%n network(s)</source>
        <translation>
            <numerusform>%n rete</numerusform>
            <numerusform>%n reti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s)</source>
        <translation>
            <numerusform>%n operazione</numerusform>
            <numerusform>%n operazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan row(s)</source>
        <translation>
            <numerusform>%n riga di piano</numerusform>
            <numerusform>%n righe di piano</numerusform>
        </translation>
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
    <name>WindowAccess</name>
    <message>
        <source>Serial connection</source>
        <translation>Connessione seriale</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>LoRa Transmission Mode</source>
        <translation>Modo di trasmissione LoRa</translation>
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
        <source>Destination ID</source>
        <translation>ID destinazione</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Tipo invio</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destinazione multicast %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings on the chosen port into the form (F5, Alt+R)</source>
        <translation>Legge le impostazioni del dispositivo sulla porta scelta e le porta nel modulo (F5, Alt+R)</translation>
    </message>
    <message>
        <source>Writes the transmission mode to the unit, reboots it and reads it back (Alt+T)</source>
        <translation>Scrive il modo di trasmissione nel dispositivo, lo riavvia e lo rilegge (Alt+T)</translation>
    </message>
    <message>
        <source>Lists the serial ports again, after an adapter was plugged in (Alt+C)</source>
        <translation>Elenca di nuovo le porte seriali, dopo aver collegato un adattatore (Alt+C)</translation>
    </message>
    <message>
        <source>Writes the settings of the form to the unit, reboots it and reads it back (Alt+U)</source>
        <translation>Scrive le impostazioni del modulo nel dispositivo, lo riavvia e le rilegge (Alt+U)</translation>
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
    <name>outputfile</name>
    <message>
        <source>Cannot write %1 %2: %3</source>
        <translation>Impossibile scrivere %1 %2: %3</translation>
    </message>
    <message>
        <source>the page</source>
        <translation>la pagina</translation>
    </message>
    <message>
        <source>the PDF</source>
        <translation>il PDF</translation>
    </message>
    <message>
        <source>the export</source>
        <translation>l&apos;esportazione</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is a folder</source>
        <translation>Impossibile scrivere %1 %2: è una cartella</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is not a regular file (a FIFO or a device)</source>
        <translation>Impossibile scrivere %1 %2: non è un file normale (una FIFO o un file di periferica)</translation>
    </message>
</context>
<context>
    <name>pdfprogram</name>
    <message>
        <source>Cannot write %1 %2: %3 cannot be started (%4)</source>
        <translation>Impossibile scrivere %1 %2: %3 non si avvia (%4)</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 did not finish</source>
        <translation>Impossibile scrivere %1 %2: %3 non ha terminato</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 ended with status %4</source>
        <translation>Impossibile scrivere %1 %2: %3 è terminato con codice %4</translation>
    </message>
</context>
<context>
    <name>planwording</name>
    <message>
        <source>Nothing was sent: the plan of network %1 cannot be read: %2.</source>
        <translation>Nulla è stato inviato: il piano della rete %1 non si può leggere: %2.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a planned unit&apos;s row gives its local ID; it gets no new one.</source>
        <translation>Nulla è stato inviato: la rete %1 ha un piano, e la riga di un dispositivo previsto ne dà l&apos;ID locale; non ne riceve uno nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the plan of network %1 has %n finding(s), the first %2. No unit of it is written until the plan is corrected (Site Plan… lists them).</source>
        <translation>
            <numerusform>Nulla è stato inviato: il piano della rete %1 ha %n rilievo: %2. Nessun dispositivo della rete viene scritto finché il piano non è corretto (Piano del sito… li elenca).</numerusform>
            <numerusform>Nulla è stato inviato: il piano della rete %1 ha %n rilievi, il primo: %2. Nessun dispositivo della rete viene scritto finché il piano non è corretto (Piano del sito… li elenca).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a unit of it is written by its label. Type or scan the label on the unit.</source>
        <translation>Nulla è stato inviato: la rete %1 ha un piano, e i suoi dispositivi sono scritti in base all&apos;etichetta. Digitare o scansionare l&apos;etichetta del dispositivo.</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is not in the plan of network %2. Scan the unit&apos;s label again, or add its row to the plan and import it (Site Plan… lists the labels).</source>
        <translation>Nulla è stato inviato: l&apos;etichetta %1 non è nel piano della rete %2. Scansionare di nuovo l&apos;etichetta, o aggiungerne la riga al piano e importarlo (Piano del sito… elenca le etichette).</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is a unit outside this site in the plan of network %2; it is never written here.</source>
        <translation>Nulla è stato inviato: l&apos;etichetta %1 è un dispositivo fuori da questo sito nel piano della rete %2; non viene mai scritto qui.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has no plan; a replacement takes a planned unit&apos;s row. Import the plan first.</source>
        <translation>Nulla è stato inviato: la rete %1 non ha un piano; una sostituzione prende la riga di un dispositivo previsto. Importare prima il piano.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>Nulla è stato inviato: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: the unit on the port holds local ID %1 of network %2, the replaced unit&apos;s; a unit still on the line is not replaced. Connect the new unit.</source>
        <translation>Nulla è stato inviato: il dispositivo sulla porta ha l&apos;ID locale %1 della rete %2, quello del dispositivo sostituito; un dispositivo ancora in linea non viene sostituito. Collegare il nuovo dispositivo.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Trovato</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Lasciato</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: the PDF writer did not start</source>
        <translation>Impossibile scrivere %1 %2: l&apos;uscita PDF non si avvia</translation>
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
        <source>apply</source>
        <comment>operation: a profile written to the unit</comment>
        <translation>profilo scritto</translation>
    </message>
    <message>
        <source>form</source>
        <comment>operation: the window&apos;s form written to the unit</comment>
        <translation>modulo scritto</translation>
    </message>
    <message>
        <source>read</source>
        <comment>operation: the unit only read</comment>
        <translation>lettura</translation>
    </message>
    <message>
        <source>done</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>fatto</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>da fare</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>fallito</translation>
    </message>
    <message>
        <source>differs</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>differisce</translation>
    </message>
    <message>
        <source>replaced</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>sostituito</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>etichetta %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>postazione %1</translation>
    </message>
    <message>
        <source>operator %1</source>
        <translation>operatore %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>dal %1</translation>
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
        <source>Local ID %1</source>
        <translation>ID locale %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Esito: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 il %2</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profilo %1</translation>
    </message>
    <message numerus="yes">
        <source>%n operations in the span; as found at the first, as left at the last</source>
        <translation>
            <numerusform>%n operazione nel periodo; trovato alla prima, lasciato all&apos;ultima</numerusform>
            <numerusform>%n operazioni nel periodo; trovato alla prima, lasciato all&apos;ultima</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1 at %2: %3</source>
        <translation>Inoltre %1 il %2: %3</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Non accettato: %1</translation>
    </message>
    <message>
        <source>%1 As left: sent, not read back from the unit.</source>
        <translation>%1 Lasciato: inviato, non riletto dal dispositivo.</translation>
    </message>
    <message>
        <source>Another unit holds this local ID too.</source>
        <translation>Anche un altro dispositivo ha questo ID locale.</translation>
    </message>
    <message>
        <source>Its reservation is still open.</source>
        <translation>La sua prenotazione è ancora aperta.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Network %1 · since %2 · fingerprint %3</source>
        <translation>Rete %1 · dal %2 · impronta %3</translation>
    </message>
    <message>
        <source>Network %1</source>
        <translation>Rete %1</translation>
    </message>
    <message>
        <source>%1 (network %2)</source>
        <translation>%1 (rete %2)</translation>
    </message>
    <message>
        <source>Handover report: %1</source>
        <translation>Rapporto di consegna: %1</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Piano del sito</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n planned units done.</source>
        <translation>
            <numerusform>%1 di %n dispositivo previsto fatto.</numerusform>
            <numerusform>%1 di %n dispositivi previsti fatti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID locale</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>a planned unit&apos;s state, the label that replaced it</comment>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <comment>a planned unit&apos;s state, the ID its unit holds</comment>
        <translation>%1: ha %2</translation>
    </message>
    <message>
        <source>%1 was replaced by %2 (local ID %3) at %4, %5; the old unit is retired.</source>
        <translation>%1 è stato sostituito da %2 (ID locale %3) il %4, %5; il vecchio dispositivo è dismesso.</translation>
    </message>
    <message>
        <source>Every unit found is in the plan.</source>
        <translation>Ogni dispositivo trovato è nel piano.</translation>
    </message>
    <message>
        <source>Units found that are not in the plan:</source>
        <translation>Dispositivi trovati che non sono nel piano:</translation>
    </message>
    <message>
        <source>Local ID %1: %2</source>
        <translation>ID locale %1: %2</translation>
    </message>
    <message>
        <source>Handover report</source>
        <translation>Rapporto di consegna</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Redatto il %1</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Postazioni</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificati</translation>
    </message>
    <message>
        <source>Not verified / written in part</source>
        <translation>Non verificati / scritti in parte</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falliti</translation>
    </message>
    <message>
        <source>Nothing needed</source>
        <translation>Niente da fare</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo letti</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit (a port not opened, a unit that did not answer, a write refused before it began); they are in the registry&apos;s export.</source>
        <translation>
            <numerusform>%n tentativo non ha inviato nulla a nessun dispositivo (una porta non aperta, un dispositivo che non ha risposto, una scrittura rifiutata prima di iniziare); è nell&apos;esportazione del registro dei dispositivi.</numerusform>
            <numerusform>%n tentativi non hanno inviato nulla a nessun dispositivo (una porta non aperta, un dispositivo che non ha risposto, una scrittura rifiutata prima di iniziare); sono nell&apos;esportazione del registro dei dispositivi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Rilievi</translation>
    </message>
    <message>
        <source>No local ID is held twice and no reservation is open.</source>
        <translation>Nessun ID locale è usato due volte e nessuna prenotazione è aperta.</translation>
    </message>
    <message>
        <source>Local IDs held by more than one unit:</source>
        <translation>ID locali usati da più di un dispositivo:</translation>
    </message>
    <message>
        <source>Open reservations (a write that did not end; the unit may hold the ID):</source>
        <translation>Prenotazioni aperte (una scrittura non conclusa; il dispositivo può avere l&apos;ID):</translation>
    </message>
    <message>
        <source>No unit was read or written in this span.</source>
        <translation>Nessun dispositivo è stato letto o scritto in questo periodo.</translation>
    </message>
    <message>
        <source>%1 marks a value that was sent to the unit but not read back from it.</source>
        <translation>%1 indica un valore inviato al dispositivo ma non riletto.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Impronta</translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 over the %n registry rows this report was made from. To check it against the registry, run %1 where the registry is kept: its &quot;fingerprint&quot; is the same while those rows are unchanged.</source>
        <translation>
            <numerusform>SHA-256 sulla %n riga del registro dei dispositivi da cui è tratto questo rapporto. Per verificarlo, eseguire %1 dove si trova il registro: il suo «fingerprint» resta uguale finché la riga non cambia.</numerusform>
            <numerusform>SHA-256 sulle %n righe del registro dei dispositivi da cui è tratto questo rapporto. Per verificarlo, eseguire %1 dove si trova il registro: il suo «fingerprint» resta uguale finché le righe non cambiano.</numerusform>
        </translation>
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

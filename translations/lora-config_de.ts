<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Assignments</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>1 to 4 hex digits, with or without 0x</source>
        <translation>1 bis 4 Hex-Ziffern, mit oder ohne 0x</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>write KEY=VALUE, e.g. channel=5</source>
        <translation>KEY=VALUE angeben, z. B. channel=5</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>unknown key %1; the keys are %2</source>
        <translation>unbekannter Schlüssel %1; die Schlüssel sind %2</translation>
    </message>
    <message>
        <source>the mode is rudi or radio</source>
        <translation>der Modus ist rudi oder radio</translation>
    </message>
    <message>
        <source>the %1 is %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>an ID is %1</source>
        <translation>eine ID hat %1</translation>
    </message>
    <message>
        <source>the cast mode is unicast or multicast</source>
        <translation>die Adressierung ist unicast oder multicast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ID: an ID is %2</source>
        <translation>„%1“ ist keine ID: eine ID hat %2</translation>
    </message>
    <message>
        <source>%1 is in the list twice</source>
        <translation>%1 steht zweimal in der Liste</translation>
    </message>
    <message>
        <source>the unit holds %1 multicast IDs at most</source>
        <translation>das Gerät fasst höchstens %1 Multicast-IDs</translation>
    </message>
</context>
<context>
    <name>CommissioningPage</name>
    <message>
        <source>≠ differs</source>
        <translation>≠ abweichend</translation>
    </message>
    <message>
        <source>= same</source>
        <translation>= gleich</translation>
    </message>
    <message>
        <source>– not compared</source>
        <translation>– nicht verglichen</translation>
    </message>
    <message>
        <source>✓ taken</source>
        <translation>✓ übernommen</translation>
    </message>
    <message>
        <source>– not sent</source>
        <translation>– nicht gesendet</translation>
    </message>
    <message>
        <source>? not verified</source>
        <translation>? nicht geprüft</translation>
    </message>
    <message>
        <source>No profile: click Open Profile… or New Profile… first.</source>
        <translation>Kein Profil: zuerst auf Profil öffnen… oder Neues Profil… klicken.</translation>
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
        <translation>So wird eine Anlage in Betrieb genommen

1.  Das Profil der Anlage öffnen (Profil öffnen…) oder eines anlegen (Neues Profil…);
     Formular als Profil… legt eines aus den ins Formular gelesenen Werten an.
2.  Ein Gerät anstecken, seinen Port wählen, Vergleichen klicken: nichts wird geschrieben.
3.  Anwenden klicken: Abweichendes wird geschrieben, das Gerät startet neu und wird zurückgelesen.
     Vorher das Etikett am Gerät eintippen oder scannen: der Nachweis nennt es.
4.  Das nächste Gerät anstecken, 2 und 3 wiederholen; ein Zähler für die lokale ID nimmt
     die nächste freie ID des Netzes aus dem Geräteregister, nie eine schon vergebene.
5.  Anlagengeräte… listet die Geräte des Netzes, prüft sie und erstellt den Bericht.</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profile (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open profile</source>
        <translation>Profil öffnen</translation>
    </message>
    <message>
        <source>Replace your edits in the form?</source>
        <translation>Ihre Änderungen im Formular ersetzen?</translation>
    </message>
    <message>
        <source>Already commissioned?</source>
        <translation>Schon in Betrieb genommen?</translation>
    </message>
    <message>
        <source>Same Unit: Keep Its ID</source>
        <translation>Dasselbe Gerät: ID behalten</translation>
    </message>
    <message>
        <source>Second Unit: New ID</source>
        <translation>Zweites Gerät: neue ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Plan importieren</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Pläne (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Replace the plan?</source>
        <translation>Den Plan ersetzen?</translation>
    </message>
    <message>
        <source>Replace a unit</source>
        <translation>Ein Gerät ersetzen</translation>
    </message>
    <message>
        <source>The unit on the port, labelled %1, takes the row of the failed unit labelled:</source>
        <translation>Das Gerät am Port, Etikett %1, übernimmt die Zeile des ausgefallenen Geräts mit dem Etikett:</translation>
    </message>
    <message>
        <source>Open Profile…</source>
        <translation>Profil öffnen…</translation>
    </message>
    <message>
        <source>Opens a profile file and puts its settings into the form; no unit is touched</source>
        <translation>Öffnet eine Profildatei und trägt ihre Werte ins Formular ein; kein Gerät wird berührt</translation>
    </message>
    <message>
        <source>New Profile…</source>
        <translation>Neues Profil…</translation>
    </message>
    <message>
        <source>Makes a profile in the editor, setting by setting</source>
        <translation>Legt im Editor ein Profil an, Einstellung für Einstellung</translation>
    </message>
    <message>
        <source>Edit Profile…</source>
        <translation>Profil ändern…</translation>
    </message>
    <message>
        <source>Changes the open profile in the editor</source>
        <translation>Ändert das geöffnete Profil im Editor</translation>
    </message>
    <message>
        <source>Save Form As Profile…</source>
        <translation>Formular als Profil…</translation>
    </message>
    <message>
        <source>Makes a profile of the settings in the form and opens it in the editor</source>
        <translation>Macht aus den Werten im Formular ein Profil und öffnet es im Editor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Reads the unit and shows each setting beside the profile&apos;s; nothing is written</source>
        <translation>Liest das Gerät aus und zeigt jede Einstellung neben der des Profils; nichts wird geschrieben</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Writes what differs from the profile to the unit, reboots it, reads it back and records the result</source>
        <translation>Schreibt, was vom Profil abweicht, ins Gerät, startet es neu, liest es zurück und hält das Ergebnis fest</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>type or scan</source>
        <translation>tippen oder scannen</translation>
    </message>
    <message>
        <source>Label on the unit</source>
        <translation>Etikett am Gerät</translation>
    </message>
    <message>
        <source>The serial number on the unit&apos;s sticker, recorded with its local ID</source>
        <translation>Die Seriennummer auf dem Aufkleber des Geräts, festgehalten mit seiner lokalen ID</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Unit and profile, setting by setting</source>
        <translation>Gerät und Profil, Einstellung für Einstellung</translation>
    </message>
    <message>
        <source>How a site is commissioned</source>
        <translation>So wird eine Anlage in Betrieb genommen</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Open Records Folder</source>
        <translation>Nachweisordner öffnen</translation>
    </message>
    <message>
        <source>Opens the folder of the records, one CSV file a day</source>
        <translation>Öffnet den Ordner der Nachweise, eine CSV-Datei pro Tag</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Registry in use</source>
        <translation>Verwendetes Geräteregister</translation>
    </message>
    <message>
        <source>Site Plan…</source>
        <translation>Anlagenplan…</translation>
    </message>
    <message>
        <source>The network&apos;s plan: import it, check it, see each planned unit&apos;s state, replace a failed unit</source>
        <translation>Der Plan des Netzes: importieren, prüfen, den Stand jedes geplanten Geräts sehen, ein ausgefallenes Gerät ersetzen</translation>
    </message>
    <message>
        <source>Site Units…</source>
        <translation>Anlagengeräte…</translation>
    </message>
    <message>
        <source>Lists the network&apos;s units in the registry, checks for duplicates, exports them and makes the report</source>
        <translation>Listet die Geräte des Netzes im Geräteregister, prüft auf Doppelte, exportiert sie und erstellt den Bericht</translation>
    </message>
    <message>
        <source>Profile %1 not opened: %2</source>
        <translation>Profil %1 nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>The form holds changes you made since it was last read or filled. Put the profile %1 into the form and replace them?</source>
        <translation>Das Formular enthält Änderungen, die Sie seit dem letzten Auslesen oder Füllen gemacht haben. Das Profil %1 ins Formular übernehmen und sie ersetzen?</translation>
    </message>
    <message>
        <source>Profile %1 opened and put into the form: %2. Nothing was written to any unit.</source>
        <translation>Profil %1 geöffnet und ins Formular übernommen: %2. Es wurde in kein Gerät geschrieben.</translation>
    </message>
    <message>
        <source>Profile %1 opened; the form keeps your edits, nothing of the profile was put into it. Nothing was written to any unit.</source>
        <translation>Profil %1 geöffnet; das Formular behält Ihre Änderungen, nichts vom Profil wurde eingetragen. Es wurde in kein Gerät geschrieben.</translation>
    </message>
    <message>
        <source>%1 (the Local ID comes from the registry at Apply)</source>
        <translation>%1 (die lokale ID kommt bei Anwenden aus dem Geräteregister)</translation>
    </message>
    <message>
        <source>every setting from the profile</source>
        <translation>alle Einstellungen aus dem Profil</translation>
    </message>
    <message>
        <source>the profile keeps every setting of the unit</source>
        <translation>das Profil behält alle Einstellungen des Geräts</translation>
    </message>
    <message>
        <source>%1 from the profile; %2 kept from the unit</source>
        <translation>%1 aus dem Profil; %2 vom Gerät behalten</translation>
    </message>
    <message>
        <source>Editing the copy opened earlier, as %1. Save writes it again.</source>
        <translation>Bearbeitet wird die früher geöffnete Kopie (%1). Speichern schreibt sie neu.</translation>
    </message>
    <message>
        <source>No profile made from the form: %1</source>
        <translation>Kein Profil aus dem Formular erstellt: %1</translation>
    </message>
    <message>
        <source>Profile %1 saved and open on the page; the form was not changed. Nothing was written to any unit.</source>
        <translation>Profil %1 gespeichert und auf der Seite geöffnet; das Formular blieb unverändert. Es wurde in kein Gerät geschrieben.</translation>
    </message>
    <message>
        <source>the profile %1 cannot be used now: %2</source>
        <translation>das Profil %1 ist jetzt nicht nutzbar: %2</translation>
    </message>
    <message>
        <source>The profile %1 changed on disk since it was opened and was read again: %2.</source>
        <translation>Das Profil %1 wurde seit dem Öffnen auf der Platte geändert und neu gelesen: %2.</translation>
    </message>
    <message>
        <source>its settings are the same</source>
        <translation>seine Einstellungen sind gleich</translation>
    </message>
    <message>
        <source>keep the unit&apos;s own</source>
        <translation>die des Geräts behalten</translation>
    </message>
    <message>
        <source>fixed, %1</source>
        <translation>fest, %1</translation>
    </message>
    <message>
        <source>next free from %1, step %2</source>
        <translation>nächste freie ab %1, Schritt %2</translation>
    </message>
    <message>
        <source>✗ not taken: holds %1</source>
        <translation>✗ nicht übernommen: hat %1</translation>
    </message>
    <message>
        <source>Not compared: %1. Open it again once it is right.</source>
        <translation>Nicht verglichen: %1. Öffnen Sie es erneut, wenn es stimmt.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Nicht im Geräteregister: %1.</translation>
    </message>
    <message>
        <source>Not compared on %1: %2. Nothing was written.</source>
        <translation>Auf %1 nicht verglichen: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing differs on %1: the unit holds the profile&apos;s settings. Nothing was written.</source>
        <translation>Auf %1 weicht nichts ab: das Gerät hat die Einstellungen des Profils. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 of %2 settings differ on %3: %4. Nothing was written.</source>
        <translation>Auf %3 weichen %1 von %2 Einstellungen ab: %4. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Already commissioned as %1.</source>
        <translation>Schon in Betrieb genommen als %1.</translation>
    </message>
    <message>
        <source>Nothing was written: %1. Open it again once it is right.</source>
        <translation>Es wurde nichts geschrieben: %1. Öffnen Sie es erneut, wenn es stimmt.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 in the plan: %2 is retired.</source>
        <translation>%1 ersetzt %2 im Plan: %2 ist außer Dienst.</translation>
    </message>
    <message>
        <source>Row %1 of the plan: %2.</source>
        <translation>Zeile %1 des Plans: %2.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry.</source>
        <translation>Lokale ID %1 aus dem Geräteregister.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry (sent, not read back).</source>
        <translation>Lokale ID %1 aus dem Geräteregister (gesendet, nicht zurückgelesen).</translation>
    </message>
    <message>
        <source>It kept its local ID: already commissioned as %1.</source>
        <translation>Es behielt seine lokale ID: schon in Betrieb genommen als %1.</translation>
    </message>
    <message>
        <source>Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Geben Sie diesem Gerät eine andere lokale ID; Anlagengeräte… listet die beiden.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry.</source>
        <translation>Identität nicht geprüft: ein Gerät im Radio-Modus meldet keine lokale ID und hat keine im Geräteregister.</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s)</source>
        <translation>%1 (dieses Rechners)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s), station %2</source>
        <translation>%1 (dieses Rechners), Station %2</translation>
    </message>
    <message>
        <source>%1, station %2</source>
        <translation>%1, Station %2</translation>
    </message>
    <message>
        <source>%1. Note: %2 names another registry, %3, which the command-line tool uses on this computer.</source>
        <translation>%1. Hinweis: %2 nennt ein anderes Geräteregister, %3, das das Kommandozeilenwerkzeug auf diesem Rechner verwendet.</translation>
    </message>
    <message>
        <source>%1. Correct the location, or click New Registry… to make one there.</source>
        <translation>%1. Korrigieren Sie den Ort oder klicken Sie auf Neues Register…, um dort eines anzulegen.</translation>
    </message>
    <message>
        <source>Chosen, but it cannot be used now; nothing is written until it can: %1</source>
        <translation>Gewählt, aber jetzt nicht nutzbar; bis dahin wird nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>%1 exists already: choose it with Use, or give a new file&apos;s name.</source>
        <translation>%1 gibt es schon: mit Verwenden wählen, oder den Namen einer neuen Datei angeben.</translation>
    </message>
    <message>
        <source>New registry</source>
        <translation>Neues Geräteregister</translation>
    </message>
    <message>
        <source>Registries (*.sqlite);;All files (*)</source>
        <translation>Geräteregister (*.sqlite);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export the registry</source>
        <translation>Geräteregister exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Release a local ID?</source>
        <translation>Eine lokale ID freigeben?</translation>
    </message>
    <message>
        <source>Cannot make the records folder %1.</source>
        <translation>Der Nachweisordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open the records folder %1.</source>
        <translation>Der Nachweisordner %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The last profile, %1, was not opened: %2</source>
        <translation>Das letzte Profil, %1, wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>Open the network&apos;s profile first: a plan belongs to the profile&apos;s network ID, and takes its shared settings.</source>
        <translation>Öffnen Sie zuerst das Profil des Netzes: ein Plan gehört zur Netzwerk-ID des Profils und übernimmt dessen gemeinsame Einstellungen.</translation>
    </message>
    <message>
        <source>Nothing was imported: open the network&apos;s profile first; the plan takes its network ID and shared settings.</source>
        <translation>Es wurde nichts importiert: öffnen Sie zuerst das Profil des Netzes; der Plan übernimmt dessen Netzwerk-ID und gemeinsame Einstellungen.</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>zu groß für einen Plan</translation>
    </message>
    <message>
        <source>Nothing was imported: %1: %2.</source>
        <translation>Es wurde nichts importiert: %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) refused.</source>
        <translation>
            <numerusform>Es wurde nichts importiert: %n Zeile abgelehnt.</numerusform>
            <numerusform>Es wurde nichts importiert: %n Zeilen abgelehnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Es wurde nichts importiert: %1</translation>
    </message>
    <message>
        <source>~ profile: %1</source>
        <translation>~ Profil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes the plan of network %2:
%3

Take the %n change(s)?</source>
        <translation>
            <numerusform>%1 ändert den Plan des Netzes %2:
%3

Die %n Änderung übernehmen?</numerusform>
            <numerusform>%1 ändert den Plan des Netzes %2:
%3

Die %n Änderungen übernehmen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: the plan of network %1 stays as it was.</source>
        <translation>Es wurde nichts importiert: der Plan des Netzes %1 bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 changed on disk; import it again.</source>
        <translation>Es wurde nichts importiert: %1 wurde auf der Platte geändert; importieren Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Imported the plan of network %1 from %2.</source>
        <translation>Plan des Netzes %1 aus %2 importiert.</translation>
    </message>
    <message>
        <source>The plan is clean.</source>
        <translation>Der Plan ist fehlerfrei.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s); the network&apos;s writes are refused until the plan is corrected:</source>
        <translation>
            <numerusform>%n Befund; Schreibvorgänge im Netz werden abgelehnt, bis der Plan korrigiert ist:</numerusform>
            <numerusform>%n Befunde; Schreibvorgänge im Netz werden abgelehnt, bis der Plan korrigiert ist:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1 has no plan: Import Plan… reads one.</source>
        <translation>Das Netz %1 hat keinen Plan: Plan importieren… liest einen ein.</translation>
    </message>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Der Plan des Netzes %1 ist fehlerfrei.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Der Plan des Netzes %1: %n Befund; Schreibvorgänge werden abgelehnt, bis der Plan korrigiert ist.</numerusform>
            <numerusform>Der Plan des Netzes %1: %n Befunde; Schreibvorgänge werden abgelehnt, bis der Plan korrigiert ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: type or scan the new unit&apos;s label on the page first; it takes the failed unit&apos;s row.</source>
        <translation>Es wurde nichts gesendet: tippen oder scannen Sie zuerst das Etikett des neuen Geräts auf der Seite; es übernimmt die Zeile des ausgefallenen Geräts.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>keep</source>
        <translation>beibehalten</translation>
    </message>
    <message>
        <source>next free from %1</source>
        <translation>nächste freie ab %1</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>the unit on %1 has %2 %3, but the unit read before had %2 %4. Another unit is on the adapter</source>
        <translation>das Gerät an %1 hat %2 %3, das zuvor ausgelesene Gerät hatte %2 %4. Am Adapter hängt ein anderes Gerät</translation>
    </message>
    <message>
        <source>Stopped on request; %1 was left unchanged.</source>
        <translation>Auf Wunsch abgebrochen; %1 blieb unverändert.</translation>
    </message>
    <message>
        <source>Reading %1 of %2 settings…</source>
        <translation>Lese Einstellung %1 von %2…</translation>
    </message>
    <message>
        <source>The unit did not answer the %1 query: it stopped answering in the middle of the read</source>
        <translation>Das Gerät hat auf die Abfrage (%1) nicht geantwortet: es verstummte mitten im Auslesen</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 reply could not be read: %2.</source>
        <translation>Die Antwort des Geräts (%1) war nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s mode…</source>
        <translation>Lese den Modus des Geräts…</translation>
    </message>
    <message>
        <source>The unit did not answer on %1: check the port and the baud rate.</source>
        <translation>Das Gerät hat an %1 nicht geantwortet: Port und Baudrate prüfen.</translation>
    </message>
    <message>
        <source>The unit answered an unknown mode %1.</source>
        <translation>Das Gerät meldete einen unbekannten Modus %1.</translation>
    </message>
    <message>
        <source>Unit rebooting, %1 s…</source>
        <translation>Gerät startet neu, %1 s…</translation>
    </message>
    <message>
        <source>Stopped on request before the unit on %1 was read back.</source>
        <translation>Auf Wunsch abgebrochen, bevor das Gerät an %1 zurückgelesen wurde.</translation>
    </message>
    <message>
        <source>Reading back…</source>
        <translation>Lese zurück…</translation>
    </message>
    <message>
        <source>The unit is still booting; asking again…</source>
        <translation>Das Gerät startet noch; frage erneut…</translation>
    </message>
    <message>
        <source>Checking the unit…</source>
        <translation>Prüfe das Gerät…</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be sent to the unit (only printable ASCII can)</source>
        <translation>%1 enthält ein Zeichen, das nicht an das Gerät gesendet werden kann (nur druckbares ASCII)</translation>
    </message>
    <message>
        <source>Stopped on request after %1 of %2 commands to %3.</source>
        <translation>Auf Wunsch abgebrochen nach %1 von %2 Befehlen an %3.</translation>
    </message>
    <message>
        <source>Writing command %1 of %2…</source>
        <translation>Schreibe Befehl %1 von %2…</translation>
    </message>
    <message>
        <source>Rebooting the unit…</source>
        <translation>Gerät wird neu gestartet…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 is empty; it needs one to four hex digits.</source>
        <translation>%1 ist leer; erforderlich sind ein bis vier Hex-Ziffern.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID: it takes one to four hex digits (0-9, A-F).</source>
        <translation>%1 „%2“ ist keine ID: erlaubt sind ein bis vier Hex-Ziffern (0-9, A-F).</translation>
    </message>
</context>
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
    <name>Link</name>
    <message>
        <source>Port %1 is gone</source>
        <translation>Port %1 ist nicht mehr da</translation>
    </message>
    <message>
        <source>Port %1 could not be opened: %2.</source>
        <translation>Port %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The unit on %1 kept sending without a pause, so the conversation was stopped</source>
        <translation>Das Gerät an %1 sendete ohne Pause, daher wurde die Verbindung abgebrochen</translation>
    </message>
    <message>
        <source>Writing to port %1 failed: %2.</source>
        <translation>Schreiben auf Port %1 fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>Port %1 does not take data: the adapter may be stuck; unplug it and plug it in again.</source>
        <translation>Port %1 nimmt keine Daten an: der Adapter hängt vielleicht; abziehen und wieder anstecken.</translation>
    </message>
    <message>
        <source>Port %1 was lost in the middle of the conversation: check the adapter and its cable.</source>
        <translation>Port %1 ging mitten in der Verbindung verloren: Adapter und Kabel prüfen.</translation>
    </message>
    <message>
        <source>Port %1 is busy: close any other program that is using it.</source>
        <translation>Port %1 ist belegt: andere Programme schließen, die ihn benutzen.</translation>
    </message>
    <message>
        <source>Port %1 is busy or access is denied: close any other program using it; on Linux your user must be in the serial-port group (dialout), which takes effect at the next login.</source>
        <translation>Port %1 ist belegt oder der Zugriff wird verweigert: andere Programme schließen, die ihn benutzen; unter Linux muss Ihr Benutzer in der Gruppe der seriellen Ports (dialout) sein, was ab der nächsten Anmeldung gilt.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, which only the administrator may use: a udev rule must give the device a group such as dialout.</source>
        <translation>Port %1 gehört der Gruppe %2, die nur der Administrator benutzen darf: eine udev-Regel muss dem Gerät eine Gruppe wie dialout geben.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2. You (%3) are in %2, but this session started before you were added: log out and in again, or run &quot;newgrp %2&quot; in a terminal and start the tool from there.</source>
        <translation>Port %1 gehört der Gruppe %2. Sie (%3) sind in %2, aber diese Sitzung begann, bevor Sie hinzugefügt wurden: ab- und wieder anmelden oder „newgrp %2“ in einem Terminal ausführen und das Programm von dort starten.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, and you (%3) are not in it. Add yourself with &quot;sudo usermod -aG %2 %3&quot;, then log out and in again: the group takes effect at the next login.</source>
        <translation>Port %1 gehört der Gruppe %2, und Sie (%3) sind nicht darin. Mit „sudo usermod -aG %2 %3“ hinzufügen, dann ab- und wieder anmelden: die Gruppe gilt ab der nächsten Anmeldung.</translation>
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
        <translation>Gesprächsprotokoll</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Saves every line of the conversation log to a text file</source>
        <translation>Speichert alle Zeilen des Protokolls in eine Textdatei</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Protokoll in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>~ profile: %1</source>
        <translation>~ Profil: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>local ID %1</source>
        <translation>lokale ID %1</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>destination %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>multicast %1</source>
        <translation>Multicast %1</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the sheet as CSV UTF-8</source>
        <translation>kein UTF-8-Text; die Tabelle als CSV UTF-8 speichern</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than a plan (at most %2)</source>
        <translation>die Datei hat %1 Bytes, mehr als ein Plan (höchstens %2)</translation>
    </message>
    <message>
        <source>no header row: the file is empty</source>
        <translation>keine Kopfzeile: die Datei ist leer</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (the columns are label, localId, destinationId, castMode, multicastIds, position, outside)</source>
        <translation>unbekannte Spalte „%1“ (die Spalten sind label, localId, destinationId, castMode, multicastIds, position, outside)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; given twice</source>
        <translation>Spalte „%1“ doppelt angegeben</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>keine Spalte %1</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>ein hier geöffnetes Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>%1 fields, more than the header&apos;s columns</source>
        <translation>%1 Felder, mehr als die Kopfzeile Spalten hat</translation>
    </message>
    <message>
        <source>%1 is empty: every unit needs its label</source>
        <translation>%1 ist leer: jedes Gerät braucht sein Etikett</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is row %3&apos;s already</source>
        <translation>%1 „%2“ gehört schon zu Zeile %3</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID (1 to 4 hex digits)</source>
        <translation>%1 „%2“ ist keine ID (1 bis 4 Hex-Ziffern)</translation>
    </message>
    <message>
        <source>%1 is empty: give unicast or multicast (or outside yes)</source>
        <translation>%1 ist leer: unicast oder multicast angeben (oder outside yes)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not unicast or multicast</source>
        <translation>%1 „%2“ ist weder unicast noch multicast</translation>
    </message>
    <message>
        <source>%1 holds %2 IDs; a unit holds at most %3</source>
        <translation>%1 enthält %2 IDs; ein Gerät hält höchstens %3</translation>
    </message>
    <message>
        <source>%1 names %2 twice</source>
        <translation>%1 nennt %2 doppelt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not yes or no</source>
        <translation>%1 „%2“ ist weder yes noch no</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>the profile leaves %1 out; every unit of the plan shares it</source>
        <translation>das Profil lässt %1 aus; alle Geräte des Plans teilen es</translation>
    </message>
    <message>
        <source>the profile puts the units in Radio mode, which has no local IDs</source>
        <translation>das Profil setzt die Geräte in den Radio-Modus, der keine lokalen IDs hat</translation>
    </message>
    <message>
        <source>local ID %1 given to %2 units</source>
        <translation>lokale ID %1 an %2 Geräte vergeben</translation>
    </message>
    <message>
        <source>destination %1 is no unit&apos;s local ID in the plan (add it, as outside yes when this site does not write it)</source>
        <translation>Ziel %1 ist keine lokale ID eines Geräts im Plan (hinzufügen, als outside yes, wenn diese Anlage es nicht schreibt)</translation>
    </message>
    <message>
        <source>multicast destination %1 is no unit&apos;s local ID in the plan</source>
        <translation>Multicast-Ziel %1 ist keine lokale ID eines Geräts im Plan</translation>
    </message>
    <message>
        <source>local ID %1 addresses itself</source>
        <translation>lokale ID %1 adressiert sich selbst</translation>
    </message>
    <message>
        <source>multicast with no multicast destination</source>
        <translation>Multicast ohne Multicast-Ziel</translation>
    </message>
    <message>
        <source>unicast with no destination</source>
        <translation>Unicast ohne Ziel</translation>
    </message>
    <message>
        <source>the unit with this label was commissioned as %1, not %2</source>
        <translation>das Gerät mit diesem Etikett wurde als %1 in Betrieb genommen, nicht als %2</translation>
    </message>
    <message>
        <source>local ID %1 is held by a unit with no label</source>
        <translation>lokale ID %1 hat ein Gerät ohne Etikett</translation>
    </message>
    <message>
        <source>local ID %1 is held by the unit labelled %2, which is not in the plan</source>
        <translation>lokale ID %1 hat das Gerät mit Etikett %2, das nicht im Plan steht</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>+ %1 (row %2): %3</source>
        <translation>+ %1 (Zeile %2): %3</translation>
    </message>
    <message>
        <source>- %1: %2</source>
        <translation>- %1: %2</translation>
    </message>
    <message>
        <source>~ %1 (row %2): %3 → %4</source>
        <translation>~ %1 (Zeile %2): %3 → %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>ersetzt</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>Site Plan: network %1</source>
        <translation>Anlagenplan: Netz %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Einbauort</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>The plan&apos;s units and where each stands</source>
        <translation>Die Geräte des Plans und der Stand jedes Geräts</translation>
    </message>
    <message>
        <source>Import Plan…</source>
        <translation>Plan importieren…</translation>
    </message>
    <message>
        <source>Reads a plan file (CSV) into the registry for the open profile&apos;s network</source>
        <translation>Liest eine Plandatei (CSV) für das Netz des geöffneten Profils ins Geräteregister ein</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Checks the plan as a whole network</source>
        <translation>Prüft den Plan als ganzes Netz</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen…</translation>
    </message>
    <message>
        <source>The unit on the port, with the label typed on the page, takes a failed unit&apos;s row and is written</source>
        <translation>Das Gerät am Port, mit dem auf der Seite eingegebenen Etikett, übernimmt die Zeile eines ausgefallenen Geräts und wird beschrieben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the plan</source>
        <translation>Schließt den Plan</translation>
    </message>
    <message>
        <source>Network %1 has no plan yet.</source>
        <translation>Das Netz %1 hat noch keinen Plan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 done, %2 to do, %3 failed, %4 differ, %5 replaced; %n unit(s) found that are not in the plan</source>
        <translation>
            <numerusform>%1 fertig, %2 offen, %3 fehlgeschlagen, %4 abweichend, %5 ersetzt; %n Gerät nicht im Plan</numerusform>
            <numerusform>%1 fertig, %2 offen, %3 fehlgeschlagen, %4 abweichend, %5 ersetzt; %n Geräte nicht im Plan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1: hat %2</translation>
    </message>
</context>
<context>
    <name>PlanOutput</name>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>Der Plan des Netzwerks %1 ist ohne Befund.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Plan des Netzwerks %1: %n Befund; seine Geräte werden erst geschrieben, wenn der Plan korrigiert ist.</numerusform>
            <numerusform>Plan des Netzwerks %1: %n Befunde; seine Geräte werden erst geschrieben, wenn der Plan korrigiert ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plan of network %1: %2 done, %3 to do, %4 failed, %5 differ, %6 replaced</source>
        <translation>Plan des Netzwerks %1: %2 erledigt, %3 offen, %4 fehlgeschlagen, %5 abweichend, %6 ersetzt</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> durch %1</translation>
    </message>
    <message>
        <source>: holds %1</source>
        <translation>: trägt %1</translation>
    </message>
    <message>
        <source>Units not in the plan:</source>
        <translation>Geräte, die nicht im Plan stehen:</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(kein Etikett)</translation>
    </message>
    <message>
        <source>network %1 has a plan, and a unit of it is written by its label; give --label with the label on the unit</source>
        <translation>Netzwerk %1 hat einen Plan, und seine Geräte werden nach ihrem Etikett geschrieben; --label mit dem Etikett auf dem Gerät angeben</translation>
    </message>
    <message>
        <source>the label %1 is not in the plan of network %2; scan the unit&apos;s label again, or add its row to the plan and import it (&apos;%3 plan status --network %2&apos; lists the labels)</source>
        <translation>das Etikett %1 steht nicht im Plan des Netzwerks %2; das Etikett des Geräts erneut scannen oder seine Zeile in den Plan aufnehmen und ihn importieren („%3 plan status --network %2“ listet die Etiketten)</translation>
    </message>
    <message>
        <source>the label %1 is a unit outside this site in the plan of network %2; it is never written here</source>
        <translation>das Etikett %1 ist im Plan des Netzwerks %2 ein Gerät außerhalb dieser Anlage; es wird hier nie geschrieben</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>No USB serial adapter: plug one in</source>
        <translation>Kein USB-Seriell-Adapter: bitte einstecken</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is not 1 to 4 hex digits</source>
        <translation>%1 sind nicht 1 bis 4 Hex-Ziffern</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>not used by rule keep</source>
        <translation>bei Regel keep nicht verwendet</translation>
    </message>
    <message>
        <source>not used by rule fixed</source>
        <translation>bei Regel fixed nicht verwendet</translation>
    </message>
    <message>
        <source>not used by rule counter</source>
        <translation>bei Regel counter nicht verwendet</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>unknown key; did you mean %1?</source>
        <translation>unbekannter Schlüssel; war %1 gemeint?</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>muss ein Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>muss ein Text sein, nicht %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
    <message>
        <source>%1 is not &quot;RUDI&quot; or &quot;Radio&quot;</source>
        <translation>%1 ist weder „RUDI“ noch „Radio“</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 ist weder „%2“ noch „%3“</translation>
    </message>
    <message>
        <source>must be a list of IDs, not %1</source>
        <translation>muss eine Liste von IDs sein, nicht %1</translation>
    </message>
    <message>
        <source>%1 IDs, at most %2</source>
        <translation>%1 IDs, höchstens %2</translation>
    </message>
    <message>
        <source>%1 repeats %2</source>
        <translation>%1 wiederholt %2</translation>
    </message>
    <message>
        <source>missing for rule fixed</source>
        <translation>fehlt bei Regel fixed</translation>
    </message>
    <message>
        <source>missing for rule counter</source>
        <translation>fehlt bei Regel counter</translation>
    </message>
    <message>
        <source>%1 is below the start %2</source>
        <translation>%1 liegt unter dem Start %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2, %3 or %4</source>
        <translation>„%1“ ist nicht %2, %3 oder %4</translation>
    </message>
    <message>
        <source>missing; this is not a %1 file</source>
        <translation>fehlt; dies ist keine %1-Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>„%1“ ist nicht „%2“</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 is newer than this tool knows (%2); open the file with a newer version of the tool</source>
        <translation>%1 ist neuer, als dieses Programm kennt (%2); die Datei mit einer neueren Version öffnen</translation>
    </message>
    <message>
        <source>%1 is not a known version (1 to %2)</source>
        <translation>%1 ist keine bekannte Version (1 bis %2)</translation>
    </message>
    <message>
        <source>missing comma, or } to close the object</source>
        <translation>Komma fehlt, oder } zum Schließen des Objekts</translation>
    </message>
    <message>
        <source>missing colon after the key</source>
        <translation>Doppelpunkt nach dem Schlüssel fehlt</translation>
    </message>
    <message>
        <source>missing comma, or ] to close the list</source>
        <translation>Komma fehlt, oder ] zum Schließen der Liste</translation>
    </message>
    <message>
        <source>missing comma</source>
        <translation>Komma fehlt</translation>
    </message>
    <message>
        <source>not a value (a text needs double quotes)</source>
        <translation>kein Wert (ein Text braucht doppelte Anführungszeichen)</translation>
    </message>
    <message>
        <source>the file ends inside a number</source>
        <translation>die Datei endet mitten in einer Zahl</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>unknown escape after a backslash</source>
        <translation>unbekannte Escape-Sequenz nach einem Backslash</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>missing &quot; to close a text</source>
        <translation>&quot; zum Schließen eines Textes fehlt</translation>
    </message>
    <message>
        <source>missing key after a comma</source>
        <translation>Schlüssel nach einem Komma fehlt</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>zu tief verschachtelt</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>more text after the profile&apos;s closing }</source>
        <translation>weiterer Text nach der schließenden } des Profils</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>kein JSON</translation>
    </message>
    <message>
        <source>given twice, on line %1 and line %2; a profile holds each key once</source>
        <translation>doppelt angegeben, in Zeile %1 und Zeile %2; ein Profil enthält jeden Schlüssel einmal</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>not a profile: the file holds no JSON object</source>
        <translation>kein Profil: die Datei enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>Cannot open the profile %1: %2</source>
        <translation>Das Profil %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a folder)</source>
        <translation>es ist keine normale Datei (ein Gerät, eine Pipe oder ein Ordner)</translation>
    </message>
    <message>
        <source>it is larger than a profile can be (%1 MiB)</source>
        <translation>sie ist größer, als ein Profil sein kann (%1 MiB)</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Cannot save the profile to %1: %2</source>
        <translation>Das Profil lässt sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>choose RUDI or Radio</source>
        <translation>RUDI oder Radio wählen</translation>
    </message>
    <message>
        <source>fixed %1</source>
        <translation>fest %1</translation>
    </message>
    <message>
        <source>counter from %1</source>
        <translation>Zähler ab %1</translation>
    </message>
    <message>
        <source>counter from %1 to %2</source>
        <translation>Zähler von %1 bis %2</translation>
    </message>
    <message>
        <source>counter from %1, step %2</source>
        <translation>Zähler ab %1, Schritt %2</translation>
    </message>
    <message>
        <source>counter from %1 to %2, step %3</source>
        <translation>Zähler von %1 bis %2, Schritt %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Name „%1“ → „%2“</translation>
    </message>
    <message>
        <source>Local ID rule</source>
        <translation>Regel der lokalen ID</translation>
    </message>
</context>
<context>
    <name>ProfileEditor</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IDs separated by blanks; none: empty</source>
        <translation>IDs durch Leerzeichen getrennt; keine: leer</translation>
    </message>
    <message>
        <source>e.g. Site A, hall 3</source>
        <translation>z. B. Standort A, Halle 3</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Local ID counter step</source>
        <translation>Schrittweite des Zählers der lokalen ID</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Local ID counter end</source>
        <translation>Ende des Zählers der lokalen ID</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Writes the profile to its file, after showing what changes</source>
        <translation>Schreibt das Profil in seine Datei, nachdem es die Änderungen gezeigt hat</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Writes the profile to a file you choose</source>
        <translation>Schreibt das Profil in eine Datei Ihrer Wahl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the editor; edits not saved are asked about</source>
        <translation>Schließt den Editor; nach nicht gespeicherten Änderungen wird gefragt</translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Profile (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the profile?</source>
        <translation>Profil speichern?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Wert für %1</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>A new profile has no file yet: Save As… chooses one</source>
        <translation>Ein neues Profil hat noch keine Datei: „Speichern unter…“ wählt eine</translation>
    </message>
    <message>
        <source>The new profile has edits that are not saved. Save them before the editor closes?</source>
        <translation>Das neue Profil hat nicht gespeicherte Änderungen. Vor dem Schließen des Editors speichern?</translation>
    </message>
    <message>
        <source>%1 has edits that are not saved. Save them before the editor closes?</source>
        <translation>%1 hat nicht gespeicherte Änderungen. Vor dem Schließen des Editors speichern?</translation>
    </message>
    <message>
        <source>missing; type a value or choose &quot;%1&quot;</source>
        <translation>fehlt; Wert eingeben oder „%1“ wählen</translation>
    </message>
    <message>
        <source>missing; type 1 to 255</source>
        <translation>fehlt; 1 bis 255 eingeben</translation>
    </message>
    <message>
        <source>step: %1</source>
        <translation>Schritt: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not saved: correct the fields marked in red.</source>
        <translation>Nicht gespeichert: rot markierte Felder korrigieren.</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 ersetzen?</translation>
    </message>
    <message>
        <source>%1 is not a profile this tool can read:
%2

Saving replaces all it holds. Replace it?</source>
        <translation>%1 ist kein Profil, das dieses Programm lesen kann:
%2

Speichern ersetzt den ganzen Inhalt. Ersetzen?</translation>
    </message>
    <message>
        <source>Change %1?</source>
        <translation>%1 ändern?</translation>
    </message>
    <message>
        <source>Saving changes the profile %1:

• %2

Save these changes?</source>
        <translation>Speichern ändert das Profil %1:

• %2

Diese Änderungen speichern?</translation>
    </message>
    <message>
        <source>Not saved: %1 was left as it was.</source>
        <translation>Nicht gespeichert: %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>keep the unit&apos;s</source>
        <translation>Gerätewert behalten</translation>
    </message>
    <message>
        <source>set to</source>
        <translation>setzen auf</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>counter from</source>
        <translation>Zähler ab</translation>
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
    <message>
        <source>Read %1 at %2: %3 mode.</source>
        <translation>%1 um %2 ausgelesen: Modus %3.</translation>
    </message>
    <message>
        <source>The unit holds channel %1, which the form shows as %2: set Channel before Update Settings.</source>
        <translation>Das Gerät hat Kanal %1, das Formular zeigt %2: vor „Werte schreiben“ den Kanal einstellen.</translation>
    </message>
    <message>
        <source>The unit holds sf %1, which the form shows as %2: set SF before Update Settings.</source>
        <translation>Das Gerät hat SF %1, das Formular zeigt %2: vor „Werte schreiben“ den SF einstellen.</translation>
    </message>
    <message>
        <source>The unit&apos;s Network ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>Die Netzwerk-ID „%1“ des Geräts ist keine ID aus ein bis vier Hex-Ziffern; das Programm kann sie nicht zurückschreiben.</translation>
    </message>
    <message>
        <source>The unit&apos;s Local ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>Die lokale ID „%1“ des Geräts ist keine ID aus ein bis vier Hex-Ziffern; das Programm kann sie nicht zurückschreiben.</translation>
    </message>
    <message>
        <source>The unit&apos;s Destination ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>Die Ziel-ID „%1“ des Geräts ist keine ID aus ein bis vier Hex-Ziffern; das Programm kann sie nicht zurückschreiben.</translation>
    </message>
    <message numerus="yes">
        <source>The unit holds %n multicast IDs; the form shows the first %1, and Update Settings leaves the others on the unit.</source>
        <translation>
            <numerusform>Das Gerät hat %n Multicast-ID; das Formular zeigt die ersten %1, „Werte schreiben“ lässt die übrigen auf dem Gerät.</numerusform>
            <numerusform>Das Gerät hat %n Multicast-IDs; das Formular zeigt die ersten %1, „Werte schreiben“ lässt die übrigen auf dem Gerät.</numerusform>
        </translation>
    </message>
    <message>
        <source>RUDI settings: %1 The unit is in Radio mode, so its Radio settings were written next: %2</source>
        <translation>RUDI-Einstellungen: %1 Das Gerät ist im Modus Radio, daher wurden danach seine Radio-Einstellungen geschrieben: %2</translation>
    </message>
    <message>
        <source>Nothing was written: click Read Device first, so that the form holds the unit&apos;s settings.</source>
        <translation>Es wurde nichts geschrieben: zuerst „Gerät auslesen“ klicken, damit das Formular die Einstellungen des Geräts enthält.</translation>
    </message>
    <message>
        <source>Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 again, or click Read Device to read the unit on %2.</source>
        <translation>Es wurde nichts geschrieben: das Formular wurde von %1 ausgelesen, gewählt ist jetzt aber %2. Wieder %1 wählen oder „Gerät auslesen“ klicken, um das Gerät an %2 auszulesen.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit was read in Radio mode, so the form holds no RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device and edit.</source>
        <translation>Es wurde nichts geschrieben: das Gerät wurde im Modus Radio ausgelesen, das Formular enthält also keine RUDI-Einstellungen. Mit „TX-Modus schreiben“ auf RUDI umstellen, dann „Gerät auslesen“ klicken und bearbeiten.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a channel that the form cannot show; set Channel to the value you want first.</source>
        <translation>Es wurde nichts geschrieben: das Gerät hat einen Kanal, den das Formular nicht anzeigen kann; zuerst den gewünschten Kanal einstellen.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a spreading factor that the form cannot show; set SF to the value you want first.</source>
        <translation>Es wurde nichts geschrieben: das Gerät hat einen Spreizfaktor, den das Formular nicht anzeigen kann; zuerst den gewünschten SF einstellen.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Written, but not read back: the tool was closing.</source>
        <translation>Geschrieben, aber nicht zurückgelesen: das Programm wurde beendet.</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (gesendet %2, das Gerät hat %3)</translation>
    </message>
    <message>
        <source>Written, but the unit did not take: %1.</source>
        <translation>Geschrieben, aber vom Gerät nicht übernommen: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1. Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Geschrieben, aber nicht geprüft: %1. Diesem Gerät eine andere lokale ID geben; „Site Units…“ zeigt die beiden.</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings.</source>
        <translation>Geschrieben und geprüft: das Gerät hatte diese Einstellungen schon.</translation>
    </message>
    <message>
        <source>Written and verified: %1.</source>
        <translation>Geschrieben und geprüft: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: the unit did not answer for %1 s after its reboot. Click Read Device to see what it holds.</source>
        <translation>Geschrieben, aber nicht geprüft: das Gerät hat nach dem Neustart %1 s lang nicht geantwortet. „Gerät auslesen“ klicken, um zu sehen, was es hat.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1</source>
        <translation>Geschrieben, aber nicht geprüft: %1</translation>
    </message>
    <message numerus="yes">
        <source>all %n commands were sent, but not the reboot</source>
        <translation>
            <numerusform>der %n Befehl wurde gesendet, aber nicht der Neustart</numerusform>
            <numerusform>alle %n Befehle wurden gesendet, aber nicht der Neustart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands were sent, the last &quot;%2&quot;</source>
        <translation>
            <numerusform>%1 von %n Befehl gesendet, zuletzt „%2“</numerusform>
            <numerusform>%1 von %n Befehlen gesendet, zuletzt „%2“</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in part: %1; then: %2 Click Read Device to see what the unit holds.</source>
        <translation>Teilweise geschrieben: %1; dann: %2 „Gerät auslesen“ klicken, um zu sehen, was das Gerät hat.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID.</source>
        <translation>Identität nicht geprüft: ein Gerät im Modus Radio meldet keine lokale ID.</translation>
    </message>
    <message>
        <source>Channel 0 was sent as 1: the unit has no channel 0.</source>
        <translation>Kanal 0 wurde als 1 gesendet: das Gerät hat keinen Kanal 0.</translation>
    </message>
    <message>
        <source>Nothing was written: choose RUDI or Radio as the transmission mode first.</source>
        <translation>Es wurde nichts geschrieben: zuerst RUDI oder Radio als Übertragungsmodus wählen.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Cannot write the record %1: %2</source>
        <translation>Nachweis %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk</source>
        <translation>die Zeile lässt sich nicht auf die Platte schreiben</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk: %1</source>
        <translation>die Zeile lässt sich nicht auf die Platte schreiben: %1</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Cannot open the registry %1: %2</source>
        <translation>Das Register %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>there is no registry file there (a new registry is made only when asked for)</source>
        <translation>dort liegt keine Registerdatei (ein neues Register wird nur auf Wunsch angelegt)</translation>
    </message>
    <message>
        <source>The registry %1 was used from a second thread; each thread takes a registry object of its own</source>
        <translation>Das Register %1 wurde aus einem zweiten Thread benutzt; jeder Thread braucht ein eigenes Registerobjekt</translation>
    </message>
    <message>
        <source>this build of lora-config has no PostgreSQL support; give the path of an SQLite file instead</source>
        <translation>dieser Build von lora-config kann kein PostgreSQL; stattdessen den Pfad einer SQLite-Datei angeben</translation>
    </message>
    <message>
        <source>Qt&apos;s SQL driver %1 is not installed</source>
        <translation>der SQL-Treiber %1 von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>it lies on a network file system (%1), where SQLite&apos;s file locks are not safe. Stations that share a registry share a PostgreSQL server: give its location (postgresql://host/database) instead</source>
        <translation>es liegt auf einem Netzwerkdateisystem (%1), wo die Dateisperren von SQLite nicht sicher sind. Stationen mit gemeinsamem Register teilen sich einen PostgreSQL-Server: stattdessen dessen Adresse angeben (postgresql://host/datenbank)</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: reserved %3</source>
        <translation>Die lokale ID %1 des Netzwerks %2 gehört einem anderen Gerät: reserviert %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: commissioned %3</source>
        <translation>Die lokale ID %1 des Netzwerks %2 gehört einem anderen Gerät: in Betrieb genommen %3</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>lokale ID</translation>
    </message>
    <message>
        <source>first local ID</source>
        <translation>erste lokale ID</translation>
    </message>
    <message>
        <source>last local ID</source>
        <translation>letzte lokale ID</translation>
    </message>
    <message>
        <source>The step %1 is not 1 to 65535</source>
        <translation>Die Schrittweite %1 liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3, which the unit on the line does not hold</source>
        <translation>Das Etikett %1 gehört einem anderen Gerät: Netzwerk %2, lokale ID %3, die das angeschlossene Gerät nicht trägt</translation>
    </message>
    <message>
        <source>No local ID of network %1 is free from %2 by %3 up to %4</source>
        <translation>Im Netzwerk %1 ist keine lokale ID frei, von %2 in Schritten von %3 bis %4</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open: someone released it while the unit was written. Check the network for duplicates</source>
        <translation>Die Reservierung der lokalen ID %1 im Netzwerk %2 ist nicht mehr offen: jemand hat sie freigegeben, während das Gerät geschrieben wurde. Das Netzwerk auf doppelte IDs prüfen</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: something went out to the unit, which may hold the ID now</source>
        <translation>Die lokale ID %1 des Netzwerks %2 wird nicht freigegeben: es ging schon etwas an das Gerät, das die ID jetzt tragen kann</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open</source>
        <translation>Die Reservierung der lokalen ID %1 im Netzwerk %2 ist nicht mehr offen</translation>
    </message>
    <message>
        <source>No reservation of local ID %1 in network %2 is open</source>
        <translation>Keine Reservierung der lokalen ID %1 im Netzwerk %2 ist offen</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: operation %3 since it was reserved says a unit may hold it</source>
        <translation>Die lokale ID %1 des Netzwerks %2 wird nicht freigegeben: laut Vorgang %3 seit der Reservierung kann ein Gerät sie tragen</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: it was reserved %3 s ago at %4, and a write may take up to %5 s; it may still be going</source>
        <translation>Die lokale ID %1 des Netzwerks %2 wird nicht freigegeben: sie wurde vor %3 s an %4 reserviert, und ein Schreiben kann bis zu %5 s dauern; es kann noch laufen</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: %2</source>
        <translation>Der Aufruf kann nicht im Registerjournal %1 behalten werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: its folder cannot be made</source>
        <translation>Der Aufruf kann nicht im Registerjournal %1 behalten werden: sein Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: another program holds it</source>
        <translation>Der Aufruf kann nicht im Registerjournal %1 behalten werden: ein anderes Programm hält es</translation>
    </message>
    <message>
        <source>another program holds the registry journal</source>
        <translation>ein anderes Programm hält das Registerjournal</translation>
    </message>
    <message>
        <source>The plan of network %1 in the registry %2 holds a profile this version cannot read: %3</source>
        <translation>Der Plan des Netzwerks %1 im Register %2 enthält ein Profil, das diese Version nicht lesen kann: %3</translation>
    </message>
    <message>
        <source>A replacement needs the old unit&apos;s label and another, new one</source>
        <translation>Ein Austausch braucht das Etikett des alten Geräts und ein anderes, neues</translation>
    </message>
    <message>
        <source>The label %1 is no row of the plan of network %2</source>
        <translation>Das Etikett %1 ist keine Zeile des Plans von Netzwerk %2</translation>
    </message>
    <message>
        <source>The label %1 is another row&apos;s of the plan of network %2 (row %3)</source>
        <translation>Das Etikett %1 gehört zu einer anderen Zeile des Plans von Netzwerk %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3</source>
        <translation>Das Etikett %1 gehört einem anderen Gerät: Netzwerk %2, lokale ID %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: %3</source>
        <translation>Die lokale ID %1 des Netzwerks %2 gehört einem anderen Gerät: %3</translation>
    </message>
    <message>
        <source>Nothing was copied: local ID %1 of network %2 is a unit&apos;s in the registry %3 already: %4</source>
        <translation>Nichts wurde kopiert: die lokale ID %1 des Netzwerks %2 gehört im Register %3 schon einem Gerät: %4</translation>
    </message>
    <message>
        <source>Nothing was copied: the registry %1 holds a plan of network %2 already</source>
        <translation>Nichts wurde kopiert: das Register %1 enthält schon einen Plan des Netzwerks %2</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: a newer version of this tool made it (schema %2; this one knows %3)</source>
        <translation>Das Register %1 lässt sich nicht öffnen: eine neuere Version dieses Programms hat es angelegt (Schema %2; diese kennt %3)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry (%2)</source>
        <translation>Das Register %1 lässt sich nicht öffnen: es enthält kein Register (%2)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry yet</source>
        <translation>Das Register %1 lässt sich nicht öffnen: es enthält noch kein Register</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>auf Wunsch angehalten</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort binnen %1 s</translation>
    </message>
    <message>
        <source>nothing takes connections there</source>
        <translation>dort nimmt nichts Verbindungen an</translation>
    </message>
    <message>
        <source>the registry did not answer in time; nothing was changed there</source>
        <translation>das Register hat nicht rechtzeitig geantwortet; dort wurde nichts geändert</translation>
    </message>
    <message>
        <source>stopped on request; nothing was changed there</source>
        <translation>auf Wunsch angehalten; dort wurde nichts geändert</translation>
    </message>
    <message>
        <source>another station kept it locked</source>
        <translation>eine andere Station hielt es zu lange gesperrt</translation>
    </message>
    <message>
        <source>the file or its folder takes no writes</source>
        <translation>die Datei oder ihr Ordner nimmt keine Schreibzugriffe an</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>die Platte ist voll</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the file is not a registry</source>
        <translation>die Datei ist kein Register</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full</source>
        <translation>die Platte des Servers ist voll</translation>
    </message>
    <message>
        <source>the database takes no writes from this user</source>
        <translation>die Datenbank nimmt von diesem Benutzer keine Schreibzugriffe an</translation>
    </message>
    <message>
        <source>the server refused the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>der Server hat die Anmeldung abgelehnt (das Passwort kommt aus ~/.pgpass oder einer Dienstdatei)</translation>
    </message>
    <message>
        <source>the database does not exist</source>
        <translation>die Datenbank existiert nicht</translation>
    </message>
    <message>
        <source>no server answers</source>
        <translation>kein Server antwortet</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>die Verbindung zum Server ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the server refused the connection: the database, the user or the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>der Server hat die Verbindung abgelehnt: die Datenbank, den Benutzer oder die Anmeldung (das Passwort kommt aus ~/.pgpass oder einer Dienstdatei)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: %3</source>
        <translation>%1 im Register %2 nicht möglich: %3</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not 1 to 4 hex digits</source>
        <translation>Die %1 „%2“ besteht nicht aus 1 bis 4 Hexziffern</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: other stations kept getting in the way (%3)</source>
        <translation>%1 im Register %2 nicht möglich: andere Stationen kamen immer wieder dazwischen (%3)</translation>
    </message>
</context>
<context>
    <name>RegistryLocation</name>
    <message>
        <source>The registry location holds a password, and the location is kept in the settings: put the password in the PostgreSQL password file (~/.pgpass) or a service file (PGSERVICE) instead</source>
        <translation>Die Registeradresse enthält ein Passwort, und die Adresse wird in den Einstellungen gespeichert: das Passwort stattdessen in die Passwortdatei von PostgreSQL (~/.pgpass) oder eine Dienstdatei (PGSERVICE) schreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no &quot;=&quot;</source>
        <translation>„%1“ in der Registeradresse hat kein „=“</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location has no closing quote</source>
        <translation>Der Wert von „%1“ in der Registeradresse hat kein schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>The registry location names more than one server</source>
        <translation>Die Registeradresse nennt mehr als einen Server</translation>
    </message>
    <message>
        <source>The server address in the registry location has no &quot;]&quot;</source>
        <translation>Die Serveradresse in der Registeradresse hat kein „]“</translation>
    </message>
    <message>
        <source>The registry location&apos;s server is not host:port</source>
        <translation>Der Server der Registeradresse hat nicht die Form host:port</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no value</source>
        <translation>„%1“ in der Registeradresse hat keinen Wert</translation>
    </message>
    <message>
        <source>The registry location has &quot;%1&quot;, which is not a keyword this tool passes to the PostgreSQL client</source>
        <translation>Die Registeradresse enthält „%1“, kein Schlüsselwort, das dieses Programm an den PostgreSQL-Client weitergibt</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location holds &quot;;&quot;</source>
        <translation>Der Wert von „%1“ in der Registeradresse enthält „;“</translation>
    </message>
    <message>
        <source>The registry location&apos;s server &quot;%1&quot; is not a host name, an address or a folder</source>
        <translation>Der Server „%1“ der Registeradresse ist kein Hostname, keine Adresse und kein Ordner</translation>
    </message>
    <message>
        <source>The registry location&apos;s port &quot;%1&quot; is not a port number</source>
        <translation>Der Port „%1“ der Registeradresse ist keine Portnummer</translation>
    </message>
    <message>
        <source>The registry location&apos;s database name &quot;%1&quot; is not a name</source>
        <translation>Der Datenbankname „%1“ der Registeradresse ist kein Name</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>lokaler Server</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(Vorgabe)</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2</source>
        <translation>PostgreSQL-Datenbank %1 auf %2</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3</source>
        <translation>PostgreSQL-Datenbank %1 auf %2:%3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2 as %3</source>
        <translation>PostgreSQL-Datenbank %1 auf %2 als %3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3 as %4</source>
        <translation>PostgreSQL-Datenbank %1 auf %2:%3 als %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a registry location: a PostgreSQL server is given as postgresql://user@host/database, a file by its path</source>
        <translation>„%1“ ist keine Registeradresse: ein PostgreSQL-Server wird als postgresql://benutzer@host/datenbank angegeben, eine Datei mit ihrem Pfad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the PostgreSQL keyword &quot;%2&quot; but is not a connection string (keyword=value pairs only)</source>
        <translation>„%1“ enthält das PostgreSQL-Schlüsselwort „%2“, ist aber keine Verbindungszeichenkette (nur Paare schlüssel=wert)</translation>
    </message>
    <message>
        <source>--registry: no location given</source>
        <translation>--registry: keine Adresse angegeben</translation>
    </message>
    <message>
        <source>the registry chosen in the window</source>
        <translation>das im Fenster gewählte Register</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the registry location given (it holds a password)</source>
        <translation>die angegebene Registeradresse (sie enthält ein Passwort)</translation>
    </message>
</context>
<context>
    <name>RegistryTask</name>
    <message>
        <source>reserve a local ID</source>
        <translation>Reservieren einer lokalen ID</translation>
    </message>
    <message>
        <source>look up a label</source>
        <translation>Nachschlagen eines Etiketts</translation>
    </message>
    <message>
        <source>settle a local ID</source>
        <translation>Festschreiben einer lokalen ID</translation>
    </message>
    <message>
        <source>record a unit</source>
        <translation>Eintragen eines Geräts</translation>
    </message>
    <message>
        <source>commit a local ID</source>
        <translation>Bestätigen einer lokalen ID</translation>
    </message>
    <message>
        <source>release a local ID</source>
        <translation>Freigeben einer lokalen ID</translation>
    </message>
    <message>
        <source>release an open reservation</source>
        <translation>Freigeben einer offenen Reservierung</translation>
    </message>
    <message>
        <source>check a fixed local ID</source>
        <translation>Prüfen einer festen lokalen ID</translation>
    </message>
    <message>
        <source>import the local-ID counters</source>
        <translation>Übernehmen der Zähler für lokale IDs</translation>
    </message>
    <message>
        <source>record an operation</source>
        <translation>Eintragen eines Vorgangs</translation>
    </message>
    <message>
        <source>read the operations</source>
        <translation>Lesen der Vorgänge</translation>
    </message>
    <message>
        <source>store the plan</source>
        <translation>Speichern des Plans</translation>
    </message>
    <message>
        <source>read the plan</source>
        <translation>Lesen des Plans</translation>
    </message>
    <message>
        <source>list the replacements</source>
        <translation>Auflisten der Austausche</translation>
    </message>
    <message>
        <source>replace a unit</source>
        <translation>Austauschen eines Geräts</translation>
    </message>
    <message>
        <source>read for the copy</source>
        <translation>Lesen für die Kopie</translation>
    </message>
    <message>
        <source>copy into</source>
        <translation>Hineinkopieren</translation>
    </message>
    <message>
        <source>look up a unit</source>
        <translation>Nachschlagen eines Geräts</translation>
    </message>
    <message>
        <source>check the registry</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>list the units</source>
        <translation>Auflisten der Geräte</translation>
    </message>
    <message>
        <source>list the networks</source>
        <translation>Auflisten der Netzwerke</translation>
    </message>
    <message>
        <source>export the registry</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The registry %1 holds no network yet</source>
        <translation>Das Register %1 enthält noch kein Netzwerk</translation>
    </message>
    <message>
        <source>The registry %1 holds %2 networks; choose one: %3</source>
        <translation>Das Register %1 enthält %2 Netzwerke; eines wählen: %3</translation>
    </message>
    <message>
        <source>The registry %1 has no network &quot;%2&quot;; it has: %3</source>
        <translation>Das Register %1 hat kein Netzwerk „%2“; es hat: %3</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Handover report</source>
        <translation>Übergabebericht</translation>
    </message>
    <message>
        <source>Handover report of network %1</source>
        <translation>Übergabebericht des Netzwerks %1</translation>
    </message>
    <message>
        <source>Units read or written since</source>
        <translation>Geräte ausgelesen oder beschrieben seit</translation>
    </message>
    <message>
        <source>First day of the report</source>
        <translation>Erster Tag des Berichts</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Writes the report as a PDF file to a file you choose</source>
        <translation>Schreibt den Bericht als PDF in eine Datei Ihrer Wahl</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>HTML speichern…</translation>
    </message>
    <message>
        <source>Writes the report as a web page to a file you choose</source>
        <translation>Schreibt den Bericht als Webseite in eine Datei Ihrer Wahl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Schließt den Dialog</translation>
    </message>
    <message>
        <source>Save the handover report as</source>
        <translation>Übergabebericht speichern unter</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Webseiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Saved %1 (units: %2, verified: %3; fingerprint %4)</source>
        <translation>Gespeichert: %1 (Geräte: %2, geprüft: %3; Fingerabdruck %4)</translation>
    </message>
</context>
<context>
    <name>RunFiles</name>
    <message>
        <source>--log %1 is %2: give the log a file of its own; nothing was done.</source>
        <translation>--log %1 ist %2: dem Protokoll eine eigene Datei geben; nichts wurde getan.</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>das Profil %1</translation>
    </message>
    <message>
        <source>a record file</source>
        <translation>eine Nachweisdatei</translation>
    </message>
    <message>
        <source>the record file %1</source>
        <translation>die Nachweisdatei %1</translation>
    </message>
    <message>
        <source>%1; nothing was written to any unit.</source>
        <translation>%1; auf kein Gerät wurde etwas geschrieben.</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>Protokoll %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Transmission Mode</source>
        <translation>Übertragungsmodus</translation>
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
        <source>Network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adressierung</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>Ziel-ID</translation>
    </message>
    <message>
        <source>Multicast Destination IDs</source>
        <translation>Multicast-Ziel-IDs</translation>
    </message>
    <message>
        <source>transmission mode</source>
        <translation>Übertragungsmodus</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>spreading factor</source>
        <translation>Spreizfaktor</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>lokale ID</translation>
    </message>
    <message>
        <source>cast mode</source>
        <translation>Adressierung</translation>
    </message>
    <message>
        <source>destination ID</source>
        <translation>Ziel-ID</translation>
    </message>
    <message>
        <source>multicast list</source>
        <translation>Multicast-Liste</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>Multicast-Ziel-ID %1</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Site Units</source>
        <translation>Anlagengeräte</translation>
    </message>
    <message>
        <source>Site Units: network %1</source>
        <translation>Anlagengeräte: Netz %1</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>this computer&apos;s file; or postgresql://user@server/site for a shared one</source>
        <translation>Datei dieses Rechners oder postgresql://user@server/site (gemeinsam)</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Uses the registry named in the field</source>
        <translation>Verwendet das im Feld genannte Geräteregister</translation>
    </message>
    <message>
        <source>New Registry…</source>
        <translation>Neues Register…</translation>
    </message>
    <message>
        <source>Makes a new, empty registry file and uses it</source>
        <translation>Legt eine neue, leere Registerdatei an und verwendet sie</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>this computer&apos;s name</source>
        <translation>Name dieses Rechners</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>The network&apos;s units, today&apos;s first</source>
        <translation>Die Geräte des Netzes, die von heute zuerst</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Lists local IDs two units hold and reservations left open</source>
        <translation>Listet lokale IDs, die zwei Geräte haben, und offene Reservierungen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>Writes every read and write of the network to a CSV file</source>
        <translation>Schreibt jedes Auslesen und Schreiben im Netz in eine CSV-Datei</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Bericht…</translation>
    </message>
    <message>
        <source>Makes the handover report of the network</source>
        <translation>Erstellt den Übergabebericht des Netzes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Schließt die Liste</translation>
    </message>
    <message>
        <source>The profile names no network ID: open a profile that sets one, or Apply to a unit first.</source>
        <translation>Das Profil nennt keine Netzwerk-ID: öffnen Sie ein Profil, das eine setzt, oder wenden Sie es zuerst auf ein Gerät an.</translation>
    </message>
    <message>
        <source>reserved, open</source>
        <translation>reserviert, offen</translation>
    </message>
    <message>
        <source>duplicate: %1</source>
        <translation>doppelt: %1</translation>
    </message>
    <message>
        <source>No unit of network %1 in the registry yet.</source>
        <translation>Noch kein Gerät des Netzes %1 im Geräteregister.</translation>
    </message>
    <message numerus="yes">
        <source>%n units of network %1 in the registry %2.</source>
        <translation>
            <numerusform>%n Gerät des Netzes %1 im Geräteregister %2.</numerusform>
            <numerusform>%n Geräte des Netzes %1 im Geräteregister %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Keine lokale ID ist an zwei Geräte vergeben, und keine Reservierung ist offen.</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units: %2.</source>
        <translation>
            <numerusform>Die lokale ID %1 hat %n Gerät: %2.</numerusform>
            <numerusform>Die lokale ID %1 haben %n Geräte: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open of unknown age, at %2 (%3, port %4).</source>
        <translation>Die lokale ID %1 ist reserviert und offen, unbekannt wie lange, an %2 (%3, Port %4).</translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open for %2 s by the registry&apos;s clock, at %3 (%4, port %5).</source>
        <translation>Die lokale ID %1 ist seit %2 s (Uhr des Geräteregisters) reserviert und offen, an %3 (%4, Port %5).</translation>
    </message>
    <message>
        <source>operation %1 (%2 at %3, %4)</source>
        <translation>Vorgang %1 (%2 an %3, %4)</translation>
    </message>
    <message>
        <source>A unit may hold it: %1. Read that unit.</source>
        <translation>Ein Gerät hat sie vielleicht: %1. Lesen Sie dieses Gerät aus.</translation>
    </message>
    <message>
        <source>Its write may still be going.</source>
        <translation>Der Schreibvorgang dazu läuft vielleicht noch.</translation>
    </message>
    <message>
        <source>A run stopped during a write. Read the unit on that port to see whether it holds the ID.</source>
        <translation>Ein Lauf brach während eines Schreibens ab. Lesen Sie das Gerät an diesem Port aus, um zu sehen, ob es die ID hat.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? Only if no unit holds it: a unit written in part may.</source>
        <translation>Lokale ID %1 des Netzes %2 freigeben? Nur wenn kein Gerät sie hat: ein halb beschriebenes Gerät kann sie haben.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? The operations listed say a unit may hold it: only if you read that unit and it holds another ID.</source>
        <translation>Lokale ID %1 des Netzes %2 freigeben? Laut den genannten Vorgängen kann ein Gerät sie haben: nur wenn Sie dieses Gerät ausgelesen haben und es eine andere ID hat.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Now using the registry %1.</source>
        <translation>Verwendet jetzt das Geräteregister %1.</translation>
    </message>
    <message>
        <source>Made the registry %1; it is in use.</source>
        <translation>Geräteregister %1 angelegt; es ist in Gebrauch.</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>nicht übernommen</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>read</source>
        <translation>ausgelesen</translation>
    </message>
</context>
<context>
    <name>SiteWrite</name>
    <message>
        <source>%1, reserved %2</source>
        <translation>%1, reserviert %2</translation>
    </message>
    <message>
        <source>%1, commissioned %2</source>
        <translation>%1, in Betrieb genommen %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, label %2</source>
        <translation>%1, Etikett %2</translation>
    </message>
    <message>
        <source>%1 (registry %2)</source>
        <translation>%1 (Register %2)</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, which %3 holds too</source>
        <translation>das Gerät trägt die lokale ID %1 des Netzwerks %2, die auch %3 trägt</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>das jetzt angegebene Etikett ist %1, das des Registers %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>seine übrigen Einstellungen weichen vom Profil ab</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID</source>
        <translation>das Gerät trägt die lokale ID %1 des Netzwerks %2, schon vergeben: %3; %4, es kann also dieses Gerät sein oder ein zweites Gerät mit derselben ID</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds local ID %2 of network %3, which is %4; this write is for %5. Another unit is on the adapter</source>
        <translation>Nur der Modus wurde geschrieben: nach seinem Neustart trägt das Gerät an %1 die lokale ID %2 des Netzwerks %3, also %4; dieses Schreiben ist für %5. Am Adapter hängt ein anderes Gerät</translation>
    </message>
    <message>
        <source>a unit with no label</source>
        <translation>ein Gerät ohne Etikett</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>Etikett %1</translation>
    </message>
</context>
<context>
    <name>StationSession</name>
    <message>
        <source>Cannot write the record %1: stopped on request while its row was being written; the record folder did not answer, and the row may be missing</source>
        <translation>Nachweis %1 kann nicht geschrieben werden: auf Wunsch angehalten, während seine Zeile geschrieben wurde; der Nachweisordner hat nicht geantwortet, und die Zeile kann fehlen</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>What the last operation did</source>
        <translation>Was der letzte Vorgang getan hat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>✖ Error: </source>
        <translation>✖ Fehler: </translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Released local ID %1 of network %2 in the registry %3.</source>
        <translation>Lokale ID %1 des Netzwerks %2 im Register %3 freigegeben.</translation>
    </message>
    <message>
        <source>%1: not in the registry yet: %2; kept in the journal, and sent on the next call to the registry</source>
        <translation>%1: noch nicht im Register: %2; im Journal behalten und beim nächsten Zugriff auf das Register gesendet</translation>
    </message>
    <message>
        <source>%1: not in the registry: %2</source>
        <translation>%1: nicht im Register: %2</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>the location chosen in the window (Site Units)</source>
        <translation>die im Fenster gewählte Adresse (Site Units)</translation>
    </message>
    <message>
        <source>%1. Correct %2, or make a new registry there with &apos;%3 registry init %4&apos;</source>
        <translation>%1. Bitte %2 korrigieren oder dort mit „%3 registry init %4“ ein neues Register anlegen</translation>
    </message>
    <message>
        <source>%1 is a registry already; nothing was changed.</source>
        <translation>%1 ist schon ein Register; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Made the registry %1.</source>
        <translation>Register %1 angelegt.</translation>
    </message>
    <message>
        <source>network %1 has no plan in the registry %2; see &apos;%3 plan import&apos;</source>
        <translation>Netzwerk %1 hat keinen Plan im Register %2; siehe „%3 plan import“</translation>
    </message>
    <message>
        <source>--replaces %1: network %2 has no plan; a replacement takes a planned unit&apos;s row</source>
        <translation>--replaces %1: Netzwerk %2 hat keinen Plan; ein Ersatz übernimmt die Zeile eines geplanten Geräts</translation>
    </message>
    <message>
        <source>--if-done renumber: network %1 has a plan, and a planned unit&apos;s row gives its local ID</source>
        <translation>--if-done renumber: Netzwerk %1 hat einen Plan, und die lokale ID eines geplanten Geräts kommt aus seiner Zeile</translation>
    </message>
    <message numerus="yes">
        <source>the plan of network %1 has %n finding(s), the first %2; no unit of it is written until the plan is corrected (see &apos;%3 plan check --network %1&apos;)</source>
        <translation>
            <numerusform>der Plan des Netzwerks %1 hat %n Befund: %2; kein Gerät daraus wird geschrieben, bis der Plan korrigiert ist (siehe „%3 plan check --network %1“)</numerusform>
            <numerusform>der Plan des Netzwerks %1 hat %n Befunde, der erste: %2; kein Gerät daraus wird geschrieben, bis der Plan korrigiert ist (siehe „%3 plan check --network %1“)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: the unit %1 (local ID %2 of network %3) is on %4; a unit still on the line is not replaced. Take it off, or write it by its own label</source>
        <translation>Es wurde nichts gesendet: das Gerät %1 (lokale ID %2 des Netzwerks %3) hängt an %4; ein Gerät, das noch an der Leitung hängt, wird nicht ersetzt. Es abklemmen oder mit seinem eigenen Etikett schreiben</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>Es wurde nichts gesendet: %1</translation>
    </message>
    <message>
        <source>cannot write the output to stdout: %1</source>
        <translation>die Ausgabe kann nicht nach stdout geschrieben werden: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>--port %1 and --port %2 are one adapter (%3) with two labels, %4 and %5; give it once</source>
        <translation>--port %1 und --port %2 sind ein Adapter (%3) mit zwei Etiketten, %4 und %5; ihn nur einmal angeben</translation>
    </message>
    <message>
        <source>--port %1 is the adapter of --port %2 (%3): used once, as %2</source>
        <translation>--port %1 ist der Adapter von --port %2 (%3): einmal verwendet, als %2</translation>
    </message>
    <message>
        <source>stopping: every unit is told to leave command mode and its port is closed…</source>
        <translation>Abbruch: jedes Gerät wird angewiesen, den Befehlsmodus zu verlassen, und sein Port wird geschlossen…</translation>
    </message>
    <message numerus="yes">
        <source>local ID %1 cannot be given to %n units at once; give one port, or a counter rule in a profile</source>
        <translation>
            <numerusform>lokale ID %1 kann nicht %n Gerät zugleich gegeben werden; einen Port angeben oder eine Zählerregel im Profil</numerusform>
            <numerusform>lokale ID %1 kann nicht %n Geräten zugleich gegeben werden; einen Port angeben oder eine Zählerregel im Profil</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 names no network ID: a plan&apos;s network is its profile&apos;s</source>
        <translation>%1 nennt keine Netzwerk-ID: das Netzwerk eines Plans ist das seines Profils</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>zu groß für einen Plan</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n row(s) refused</source>
        <translation>
            <numerusform>nichts wurde übernommen: %n Zeile abgelehnt</numerusform>
            <numerusform>nichts wurde übernommen: %n Zeilen abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>The new plan of network %1 changes:</source>
        <translation>Der neue Plan des Netzwerks %1 ändert:</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: run again with --yes to take the %n change(s)</source>
        <translation>
            <numerusform>nichts wurde übernommen: mit --yes erneut ausführen, um die %n Änderung zu übernehmen</numerusform>
            <numerusform>nichts wurde übernommen: mit --yes erneut ausführen, um die %n Änderungen zu übernehmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the plan of network %1: %2, into the registry %3.</source>
        <translation>Plan des Netzwerks %1 übernommen: %2, in das Register %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1, %2, %3 and %4 from %5 into %6.</source>
        <translation>%1, %2, %3 und %4 von %5 nach %6 kopiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n network(s)</source>
        <translation>
            <numerusform>%n Netzwerk</numerusform>
            <numerusform>%n Netzwerke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s)</source>
        <translation>
            <numerusform>%n Vorgang</numerusform>
            <numerusform>%n Vorgänge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan row(s)</source>
        <translation>
            <numerusform>%n Planzeile</numerusform>
            <numerusform>%n Planzeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>%1 ließ sich nicht schreiben: %2.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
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
        <translation>nichts</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings</source>
        <translation>Geschrieben und geprüft: das Gerät hatte diese Einstellungen schon</translation>
    </message>
    <message>
        <source>Nothing differs: nothing written</source>
        <translation>Keine Abweichung: nichts geschrieben</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Geschrieben und geprüft: %1</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (gesendet %2, das Gerät hat %3)</translation>
    </message>
    <message>
        <source>%1 (not applied: the unit is in Radio mode)</source>
        <translation>%1 (nicht angewendet: das Gerät ist im Radio-Modus)</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Not taken: %1; not sent: %2</source>
        <translation>Nicht übernommen: %1; nicht gesendet: %2</translation>
    </message>
    <message>
        <source>Written, not verified: %1</source>
        <translation>Geschrieben, nicht geprüft: %1</translation>
    </message>
    <message>
        <source>the unit was not read back</source>
        <translation>das Gerät wurde nicht zurückgelesen</translation>
    </message>
    <message>
        <source>Failed, nothing written: %1</source>
        <translation>Fehlgeschlagen, nichts geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Serial connection</source>
        <translation>Serielle Verbindung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>LoRa Transmission Mode</source>
        <translation>LoRa-Übertragungsmodus</translation>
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
        <source>Network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>Ziel-ID</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adressierung</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>Multicast-Ziel-ID %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings on the chosen port into the form (F5, Alt+R)</source>
        <translation>Liest die Einstellungen des Geräts am gewählten Port in das Formular (F5, Alt+R)</translation>
    </message>
    <message>
        <source>Writes the transmission mode to the unit, reboots it and reads it back (Alt+T)</source>
        <translation>Schreibt den Übertragungsmodus in das Gerät, startet es neu und liest ihn zurück (Alt+T)</translation>
    </message>
    <message>
        <source>Lists the serial ports again, after an adapter was plugged in (Alt+C)</source>
        <translation>Sucht die seriellen Ports erneut, nachdem ein Adapter eingesteckt wurde (Alt+C)</translation>
    </message>
    <message>
        <source>Writes the settings of the form to the unit, reboots it and reads it back (Alt+U)</source>
        <translation>Schreibt die Einstellungen des Formulars in das Gerät, startet es neu und liest sie zurück (Alt+U)</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>%1 can only be set on a unit in RUDI mode, and this write leaves the unit in Radio mode</source>
        <translation>%1 lässt sich nur an einem Gerät im RUDI-Modus setzen, und dieses Schreiben lässt das Gerät im Radio-Modus</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds %2 %3, but the unit read before held %4. Another unit is on the adapter</source>
        <translation>Nur der Modus wurde geschrieben: nach dem Neustart hat das Gerät an %1 %2 %3, das zuvor ausgelesene Gerät hatte %4. Am Adapter hängt ein anderes Gerät</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>List the serial ports: name, description, maker, USB vendor and product ID, serial number.</source>
        <translation>Die seriellen Ports auflisten: Name, Beschreibung, Hersteller, USB-Hersteller- und Produkt-ID, Seriennummer.</translation>
    </message>
    <message>
        <source>Read the unit&apos;s settings. Nothing is written.</source>
        <translation>Die Einstellungen des Geräts auslesen. Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Write the named settings only, as apply does with a profile that holds just those.</source>
        <translation>Nur die genannten Einstellungen schreiben, wie apply mit einem Profil, das nur diese enthält.</translation>
    </message>
    <message>
        <source>List local IDs that two units of a network hold, and reservations left open, from the unit registry.</source>
        <translation>Lokale IDs, die zwei Geräte eines Netzwerks tragen, und offen gebliebene Reservierungen aus dem Geräteregister auflisten.</translation>
    </message>
    <message>
        <source>Every read and write in the unit registry as CSV (UTF-8), for a spreadsheet.</source>
        <translation>Jedes Auslesen und Schreiben im Geräteregister als CSV (UTF-8), für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Give back a local ID whose reservation a stopped run left open, once you know that no unit holds it. Refused while a run may still be writing it, or while an operation says a unit may hold it, unless --force names every such operation with --evidence.</source>
        <translation>Eine lokale ID freigeben, deren Reservierung ein abgebrochener Lauf offen ließ, sobald feststeht, dass kein Gerät sie trägt. Abgelehnt, solange ein Lauf sie noch schreiben kann oder ein Vorgang besagt, dass ein Gerät sie tragen kann, außer --force nennt jeden solchen Vorgang mit --evidence.</translation>
    </message>
    <message>
        <source>The handover report of a network from the unit registry: every unit read or written since a day, as found and as left, with totals.</source>
        <translation>Der Übergabebericht eines Netzwerks aus dem Geräteregister: jedes seit einem Tag ausgelesene oder geschriebene Gerät, wie vorgefunden und wie hinterlassen, mit Summen.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS]

Reads and configures LoRa radio units over USB serial adapters, one or many at once.

Commands:
</source>
        <translation>Aufruf: %1 BEFEHL [OPTIONEN]

Liest und konfiguriert LoRa-Funkgeräte über USB-Seriell-Adapter, eines oder viele zugleich.

Befehle:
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
Gemeinsame Optionen:
  --port P      der serielle Port (mehrfach für mehrere Geräte zugleich)
  --baud B      1200, 2400, 4800 oder 9600 (Vorgabe 9600)
  --json        ein JSON-Dokument auf stdout statt Tabellen
  --quiet       kein Fortschritt auf stderr
  --log FILE    die Kommunikation an FILE anhängen, datiert, mit einer Kopfzeile
                je Lauf
  --registry L  das Geräteregister: eine SQLite-Datei oder ein PostgreSQL-Server
                als postgresql://user@host/db oder &apos;host=... dbname=...&apos;
                (Vorgabe: $LORA_CONFIG_REGISTRY, sonst die Wahl im Fenster,
                sonst die Datei im Datenordner); eine Datei muss existieren:
                siehe &apos;registry init&apos;
  --operator N  der Name, der mit jedem Auslesen und Schreiben vermerkt wird
                (Vorgabe: der Anmeldename)
  --station N   der Name dieser Station im Register (Vorgabe: der Rechnername)
  --lang L      de, fr, es, it, pl oder en (Vorgabe: die Sprache des Systems)
  -h, --help    Hilfe zum Programm oder zu einem Befehl
  -v, --version die Version

&apos;%1 BEFEHL --help&apos; zeigt die Optionen eines Befehls.

</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for usage.</source>
        <translation>Aufruf: siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Run &apos;%1 %2 --help&apos; for usage.</source>
        <translation>Aufruf: siehe &apos;%1 %2 --help&apos;.</translation>
    </message>
    <message>
        <source>--lang needs de, fr, es, it, pl or en</source>
        <translation>--lang braucht de, fr, es, it, pl oder en</translation>
    </message>
    <message>
        <source>--lang %1: use de, fr, es, it, pl or en</source>
        <translation>--lang %1: de, fr, es, it, pl oder en angeben</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give a command before the options</source>
        <translation>den Befehl vor den Optionen angeben</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe zeigen.</translation>
    </message>
    <message>
        <source>The serial port; repeat it for several units at once.</source>
        <translation>Der serielle Port; mehrfach angeben für mehrere Geräte zugleich.</translation>
    </message>
    <message>
        <source>The serial port.</source>
        <translation>Der serielle Port.</translation>
    </message>
    <message>
        <source>1200, 2400, 4800 or 9600 (default 9600).</source>
        <translation>1200, 2400, 4800 oder 9600 (Vorgabe 9600).</translation>
    </message>
    <message>
        <source>The language of the messages: de, fr, es, it, pl or en (default: the system&apos;s). JSON, records and the registry stay in English.</source>
        <translation>Die Sprache der Meldungen: de, fr, es, it, pl oder en (Vorgabe: die des Systems). JSON, Nachweise und das Register bleiben englisch.</translation>
    </message>
    <message>
        <source>One JSON document on stdout.</source>
        <translation>Ein JSON-Dokument auf stdout.</translation>
    </message>
    <message>
        <source>No progress on stderr.</source>
        <translation>Kein Fortschritt auf stderr.</translation>
    </message>
    <message>
        <source>Add the whole conversation to the end of FILE, each line with its date, time and direction, between a heading and the run&apos;s outcome.</source>
        <translation>Die ganze Kommunikation an das Ende von FILE anhängen, jede Zeile mit Datum, Uhrzeit und Richtung, zwischen einer Kopfzeile und dem Ergebnis des Laufs.</translation>
    </message>
    <message>
        <source>The unit registry: an SQLite file that exists, a postgresql:// URL or a libpq connection string (default: $%1, else the window&apos;s choice, else the file in the data folder). No password: the server&apos;s password file holds it.</source>
        <translation>Das Geräteregister: eine vorhandene SQLite-Datei, eine postgresql://-URL oder eine libpq-Verbindungszeichenkette (Vorgabe: $%1, sonst die Wahl im Fenster, sonst die Datei im Datenordner). Kein Passwort: das steht in der Passwortdatei des Servers.</translation>
    </message>
    <message>
        <source>The name recorded with every read and write (default: the login name).</source>
        <translation>Der Name, der mit jedem Auslesen und Schreiben vermerkt wird (Vorgabe: der Anmeldename).</translation>
    </message>
    <message>
        <source>This station&apos;s name, recorded with every reservation, read and write (default: the host name); two stations on one computer take two.</source>
        <translation>Der Name dieser Station, vermerkt mit jeder Reservierung, jedem Auslesen und Schreiben (Vorgabe: der Rechnername); zwei Stationen an einem Rechner brauchen zwei.</translation>
    </message>
    <message>
        <source>The label on the unit (its serial number, say), recorded with it; PORT=LABEL with several ports.</source>
        <translation>Das Etikett auf dem Gerät (etwa seine Seriennummer), mit ihm vermerkt; PORT=LABEL bei mehreren Ports.</translation>
    </message>
    <message>
        <source>The local ID.</source>
        <translation>Die lokale ID.</translation>
    </message>
    <message>
        <source>Release a reservation younger than the longest write, or one that operations say a unit may hold (each named with --evidence).</source>
        <translation>Eine Reservierung freigeben, die jünger ist als das längste Schreiben, oder eine, die laut Vorgängen ein Gerät tragen kann (jeder mit --evidence genannt).</translation>
    </message>
    <message>
        <source>An operation that &apos;check&apos; lists for the reservation, looked at and found to leave no unit holding the ID. Once per operation.</source>
        <translation>Ein Vorgang, den &apos;check&apos; für die Reservierung auflistet, geprüft mit dem Befund, dass kein Gerät die ID trägt. Einmal je Vorgang.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>In FILE statt auf stdout schreiben.</translation>
    </message>
    <message>
        <source>The network&apos;s ID or name (default: the registry&apos;s only network).</source>
        <translation>ID oder Name des Netzwerks (Vorgabe: das einzige Netzwerk des Registers).</translation>
    </message>
    <message>
        <source>The first day, YYYY-MM-DD, from midnight local time (default: today).</source>
        <translation>Der erste Tag, YYYY-MM-DD, ab Mitternacht Ortszeit (Vorgabe: heute).</translation>
    </message>
    <message>
        <source>The last moment, as a report prints it (default: now).</source>
        <translation>Der letzte Zeitpunkt, wie ein Bericht ihn druckt (Vorgabe: jetzt).</translation>
    </message>
    <message>
        <source>Write the report as an HTML page.</source>
        <translation>Den Bericht als HTML-Seite schreiben.</translation>
    </message>
    <message>
        <source>Write the report as a PDF file (A4).</source>
        <translation>Den Bericht als PDF-Datei (A4) schreiben.</translation>
    </message>
    <message>
        <source>The profile file (JSON).</source>
        <translation>Die Profildatei (JSON).</translation>
    </message>
    <message>
        <source>The settings to write.</source>
        <translation>Die zu schreibenden Einstellungen.</translation>
    </message>
    <message>
        <source>A new SQLite file&apos;s path, or a PostgreSQL database as --registry takes it elsewhere.</source>
        <translation>Der Pfad einer neuen SQLite-Datei oder eine PostgreSQL-Datenbank, wie --registry sie sonst nimmt.</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Aufruf: %1 %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port braucht einen Portnamen</translation>
    </message>
    <message>
        <source>no --port given</source>
        <translation>kein --port angegeben</translation>
    </message>
    <message>
        <source>--baud %1: use 1200, 2400, 4800 or 9600</source>
        <translation>--baud %1: 1200, 2400, 4800 oder 9600 angeben</translation>
    </message>
    <message>
        <source>--station needs a name</source>
        <translation>--station braucht einen Namen</translation>
    </message>
    <message>
        <source>--label %1: with several ports, give PORT=LABEL for one of the --port names</source>
        <translation>--label %1: bei mehreren Ports PORT=LABEL für einen der --port-Namen angeben</translation>
    </message>
    <message>
        <source>two labels for %1</source>
        <translation>zwei Etiketten für %1</translation>
    </message>
    <message>
        <source>--if-done %1: use keep or renumber</source>
        <translation>--if-done %1: keep oder renumber angeben</translation>
    </message>
    <message>
        <source>release needs --network and --local</source>
        <translation>release braucht --network und --local</translation>
    </message>
    <message>
        <source>--evidence %1: give an operation&apos;s number as &apos;check&apos; lists it</source>
        <translation>--evidence %1: die Nummer eines Vorgangs angeben, wie &apos;check&apos; sie auflistet</translation>
    </message>
    <message>
        <source>--evidence goes with --force</source>
        <translation>--evidence gehört zu --force</translation>
    </message>
    <message>
        <source>--since %1: give a day as YYYY-MM-DD</source>
        <translation>--since %1: einen Tag als YYYY-MM-DD angeben</translation>
    </message>
    <message>
        <source>--until %1: give a time as YYYY-MM-DDTHH:MM:SS+HH:MM</source>
        <translation>--until %1: eine Zeit als YYYY-MM-DDTHH:MM:SS+HH:MM angeben</translation>
    </message>
    <message>
        <source>--html needs a file name</source>
        <translation>--html braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no profile given</source>
        <translation>kein Profil angegeben</translation>
    </message>
    <message>
        <source>one profile only, not &quot;%1&quot;</source>
        <translation>nur ein Profil, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no KEY=VALUE given</source>
        <translation>kein KEY=VALUE angegeben</translation>
    </message>
    <message>
        <source>%1: cannot write the output to stdout
</source>
        <translation>%1: die Ausgabe lässt sich nicht auf stdout schreiben
</translation>
    </message>
    <message>
        <source>Read the unit and show what differs from the profile (from its row, when the network has a plan). Nothing is written.</source>
        <translation>Das Gerät auslesen und zeigen, was vom Profil abweicht (von seiner Planzeile, wenn das Netzwerk einen Plan hat). Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>Write what differs from the profile, reboot, read back and verify, on every port at once; one record row per port. A counter rule takes each unit&apos;s local ID from the unit registry; when the network has a plan, each unit gets its label&apos;s row.</source>
        <translation>Schreiben, was vom Profil abweicht, neu starten, zurücklesen und prüfen, auf allen Ports zugleich; eine Nachweiszeile je Port. Eine Zählerregel holt die lokale ID jedes Geräts aus dem Geräteregister; hat das Netzwerk einen Plan, bekommt jedes Gerät die Planzeile seines Etiketts.</translation>
    </message>
    <message>
        <source>Make a new, empty unit registry at LOCATION (an SQLite file, or the tables in a PostgreSQL database), or add everything one registry holds to another (a laptop&apos;s file to the site&apos;s server).</source>
        <translation>Ein neues, leeres Geräteregister unter LOCATION anlegen (eine SQLite-Datei oder die Tabellen in einer PostgreSQL-Datenbank) oder alles, was ein Register enthält, in ein anderes übernehmen (die Datei eines Laptops in den Server am Standort).</translation>
    </message>
    <message>
        <source>The network&apos;s site plan: import a CSV file of its units, write it back, check it as a whole, or show its progress.</source>
        <translation>Der Anlagenplan des Netzwerks: eine CSV-Datei seiner Geräte importieren, ihn wieder als Datei ausgeben, ihn als Ganzes prüfen oder seinen Fortschritt zeigen.</translation>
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
        <translation>Exit-Status (bei mehreren Ports der schlimmste: 5, 1, 7, 6, 9, 8, 4, 3, 0):
  0  jedes Gerät wurde ausgelesen oder geschrieben und geprüft; check: nichts
     gefunden
  1  ein Gerät hat eine Einstellung nicht übernommen oder ließ sich nach dem
     Schreiben nicht prüfen; check: eine lokale ID auf zwei Geräten oder eine
     offene Reservierung; plan check und plan import: der Plan hat Befunde
  2  falscher Aufruf, ein fehlerhaftes Profil oder eine fehlerhafte Einstellung,
     ein Nachweis, der nicht geschrieben werden kann, eine --log-Datei, die das
     Profil oder ein Nachweis ist oder sich nicht öffnen lässt, oder ein
     Registerort, der keiner ist; es wurde nichts getan; bei report ein
     Netzwerk, das das Register nicht kennt; bei report und export eine Ausgabe,
     die keine reguläre Datei ist (ein FIFO, ein Gerät, ein Ordner); bei
     plan import eine abgelehnte Zeile (&quot;row N: ...&quot;) oder eine Änderung ohne
     --yes; bei apply ein Netzwerk, dessen Plan Befunde hat
  3  ein Port ließ sich nicht öffnen
  4  ein Gerät antwortete nicht, ließ sich nicht auslesen (unbekannter Modus,
     unlesbare Antwort, ein Gerät, das ständig sendet) oder ist nicht das
     ausgelesene Gerät; es wurde nichts darauf geschrieben
  5  vor dem Ende unterbrochen (Strg+C, SIGTERM, SIGHUP), auch beim Schreiben
     einer Nachweiszeile; der Bericht sagt, wie weit jedes Gerät kam
  6  die Nachweiszeile eines Geräts, seine Zeile im Register oder die
     --log-Datei ließ sich nicht schreiben; der Bericht sagt, was mit jedem
     Gerät geschah; bei report und export die Ausgabedatei; bei jedem Befehl
     stdout (volle Platte, geschlossene Pipe). Eine Registerzeile, die im
     Journal wartet (&quot;registryPending&quot;), wird beim nächsten Zugriff auf dieses
     Register gesendet
  7  ein Port ging mittendrin verloren (Adapter gezogen); ein Gerät, das gerade
     geschrieben wurde, kann halb beschrieben sein: der Bericht sagt, wie weit
     jedes Schreiben kam
  8  das Geräteregister war nicht nutzbar (nicht erreicht, nicht beschreibbar,
     keine Antwort in der Zeit, keine Registerdatei am Ort); es wurde nichts auf
     das Gerät geschrieben
  9  das Register hat das Gerät abgelehnt: seine lokale ID gehört einem anderen
     Gerät, oder es wurde schon einmal in Betrieb genommen und kann ein anderes
     Gerät sein (siehe --if-done), ein Zähler ist ausgeschöpft, das Etikett
     steht nicht im Plan des Netzwerks, oder ein Austausch wird abgelehnt; es
     wurde nichts darauf geschrieben; bei registry copy ein Paar
     (Netzwerk, lokale ID), das das Zielregister schon vergibt
</translation>
    </message>
    <message>
        <source>The label of a failed unit of the plan that this one (--label) replaces: it takes the old unit&apos;s row and local ID, and the old unit is retired. Other --port units are only read, to see that the old one is not among them.</source>
        <translation>Das Etikett eines ausgefallenen Geräts des Plans, das dieses (--label) ersetzt: es übernimmt Planzeile und lokale ID des alten Geräts, und das alte Gerät wird außer Dienst gestellt. Geräte an weiteren --port werden nur ausgelesen, um zu sehen, dass das alte nicht darunter ist.</translation>
    </message>
    <message>
        <source>The profile that gives the plan&apos;s network ID and shared settings.</source>
        <translation>Das Profil, das die Netzwerk-ID und die gemeinsamen Einstellungen des Plans vorgibt.</translation>
    </message>
    <message>
        <source>Take the changes a new import makes to the plan.</source>
        <translation>Die Änderungen übernehmen, die ein neuer Import am Plan vornimmt.</translation>
    </message>
    <message>
        <source>import, export, check or status.</source>
        <translation>import, export, check oder status.</translation>
    </message>
    <message>
        <source>import: the plan&apos;s CSV file.</source>
        <translation>import: die CSV-Datei des Plans.</translation>
    </message>
    <message>
        <source>Make a registry, or copy one into another.</source>
        <translation>Ein Register anlegen oder eines in ein anderes kopieren.</translation>
    </message>
    <message>
        <source>--replaces needs the old unit&apos;s label</source>
        <translation>--replaces braucht das Etikett des alten Geräts</translation>
    </message>
    <message>
        <source>give &apos;registry init LOCATION&apos; or &apos;registry copy FROM TO&apos;</source>
        <translation>&apos;registry init LOCATION&apos; oder &apos;registry copy FROM TO&apos; angeben</translation>
    </message>
    <message>
        <source>give &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; or &apos;plan status&apos;</source>
        <translation>&apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; oder &apos;plan status&apos; angeben</translation>
    </message>
    <message>
        <source>give &apos;plan import FILE --profile PROFILE&apos;</source>
        <translation>&apos;plan import FILE --profile PROFILE&apos; angeben</translation>
    </message>
    <message>
        <source>plan import needs --profile</source>
        <translation>plan import braucht --profile</translation>
    </message>
    <message>
        <source>plan %1 needs --network</source>
        <translation>plan %1 braucht --network</translation>
    </message>
    <message>
        <source>--profile and --yes go with plan import</source>
        <translation>--profile und --yes gehören zu plan import</translation>
    </message>
    <message>
        <source>--output goes with plan export</source>
        <translation>--output gehört zu plan export</translation>
    </message>
    <message>
        <source>--replaces goes with one --label: the new unit&apos;s</source>
        <translation>--replaces gehört zu genau einem --label: dem des neuen Geräts</translation>
    </message>
    <message>
        <source>--replaces gives the new unit the old unit&apos;s ID; --if-done renumber cannot go with it</source>
        <translation>--replaces gibt dem neuen Gerät die ID des alten; --if-done renumber passt nicht dazu</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>nicht übernommen</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>nichts nötig</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>nur ausgelesen</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>Run &apos;lora-config-cli read --port %1&apos; to see what it holds.</source>
        <translation>&apos;lora-config-cli read --port %1&apos; zeigt, was es enthält.</translation>
    </message>
    <message>
        <source>Every setting went out, but the unit was not read back.</source>
        <translation>Alle Einstellungen wurden gesendet, aber das Gerät wurde nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>The unit is half-written: its mode was changed, its other settings were not.</source>
        <translation>Das Gerät ist halb beschrieben: sein Modus wurde geändert, seine übrigen Einstellungen nicht.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out after the mode change.</source>
        <translation>Das Gerät ist halb beschrieben: %1 von %2 Einstellbefehlen wurden nach der Modusänderung gesendet.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out.</source>
        <translation>Das Gerät ist halb beschrieben: %1 von %2 Einstellbefehlen wurden gesendet.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>nicht verglichen</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>Already commissioned as %1</source>
        <translation>Bereits in Betrieb genommen als %1</translation>
    </message>
    <message>
        <source>Kept its local ID: already commissioned as %1</source>
        <translation>Lokale ID behalten: bereits in Betrieb genommen als %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1</source>
        <translation>Lokale ID aus dem Register: %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1 (sent, not read back)</source>
        <translation>Lokale ID aus dem Register: %1 (gesendet, nicht zurückgelesen)</translation>
    </message>
    <message>
        <source>CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. Give this unit another local ID; &apos;lora-config-cli check&apos; lists the two</source>
        <translation>KONFLIKT: die lokale ID %1 des Netzwerks %2 trägt auch ein anderes Gerät: %3. Diesem Gerät eine andere lokale ID geben; &apos;lora-config-cli check&apos; listet beide</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry</source>
        <translation>Identität nicht geprüft: ein Gerät im Radio-Modus meldet keine lokale ID und hat keine im Register</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Zurückgelesen</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NICHT GESENDET</translation>
    </message>
    <message>
        <source>sent, not read back</source>
        <translation>gesendet, nicht zurückgelesen</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>NOT TAKEN</source>
        <translation>NICHT ÜBERNOMMEN</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Keine seriellen Ports gefunden.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Hersteller</translation>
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
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>nothing differs</source>
        <translation>keine Abweichung</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 Einstellung weicht ab</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ</source>
        <translation>
            <numerusform>%n Einstellung weicht ab</numerusform>
            <numerusform>%n Einstellungen weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Nachweis: %1</translation>
    </message>
    <message>
        <source>Registry: %1; kept in the journal, sent on the next call to the registry</source>
        <translation>Register: %1; im Journal behalten, beim nächsten Zugriff auf das Register gesendet</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Register: %1</translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Keine lokale ID ist auf zwei Geräten, und keine Reservierung ist offen.</translation>
    </message>
    <message numerus="yes">
        <source>Network %1: local ID %2 is held by %n units:</source>
        <translation>
            <numerusform>Netzwerk %1: die lokale ID %2 ist auf %n Gerät:</numerusform>
            <numerusform>Netzwerk %1: die lokale ID %2 ist auf %n Geräten:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, of unknown age, at station %3 (%4, port %5).</source>
        <translation>Netzwerk %1: die lokale ID %2 ist reserviert, unbekannt seit wann, an der Station %3 (%4, Port %5).</translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, %3 s ago by the registry&apos;s clock, at station %4 (%5, port %6).</source>
        <translation>Netzwerk %1: die lokale ID %2 ist reserviert, vor %3 s nach der Uhr des Registers, an der Station %4 (%5, Port %6).</translation>
    </message>
    <message>
        <source>Evidence: operation %1, %2 at %3 on %4: %5</source>
        <translation>Beleg: Vorgang %1, %2 an %3 am %4: %5</translation>
    </message>
    <message>
        <source>Left open by a run that did not end; nothing since says a unit holds it. Once you know none does: lora-config-cli release --network %1 --local %2</source>
        <translation>Offen gelassen von einem Lauf, der nicht zu Ende kam; seitdem sagt nichts, dass ein Gerät sie trägt. Sobald feststeht, dass keines sie trägt: lora-config-cli release --network %1 --local %2</translation>
    </message>
    <message>
        <source>A unit may hold it: read the unit these operations name. Only when none holds it: lora-config-cli release --network %1 --local %2 --force %3</source>
        <translation>Ein Gerät kann sie tragen: das Gerät auslesen, das diese Vorgänge nennen. Nur wenn keines sie trägt: lora-config-cli release --network %1 --local %2 --force %3</translation>
    </message>
    <message>
        <source>Its write may still be going (a write takes up to %1 s): do not release it yet.</source>
        <translation>Das Schreiben kann noch laufen (ein Schreiben dauert bis zu %1 s): noch nicht freigeben.</translation>
    </message>
    <message>
        <source>Network %1, %2 to %3</source>
        <translation>Netzwerk %1, %2 bis %3</translation>
    </message>
    <message>
        <source>Network %1 (%2), %3 to %4</source>
        <translation>Netzwerk %1 (%2), %3 bis %4</translation>
    </message>
    <message>
        <source>Units %1: %2 verified, %3 not verified or written in part, %4 failed, %5 nothing needed, %6 read only</source>
        <translation>Geräte %1: %2 geprüft, %3 nicht geprüft oder teilweise geschrieben, %4 fehlgeschlagen, %5 nichts nötig, %6 nur ausgelesen</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit</source>
        <translation>
            <numerusform>%n Versuch hat nichts an ein Gerät gesendet</numerusform>
            <numerusform>%n Versuche haben nichts an ein Gerät gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>duplicate ID</source>
        <translation>doppelte ID</translation>
    </message>
    <message>
        <source>reservation open</source>
        <translation>Reservierung offen</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units</source>
        <translation>
            <numerusform>Die lokale ID %1 ist auf %n Gerät</numerusform>
            <numerusform>Die lokale ID %1 ist auf %n Geräten</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and the write did not end (%2, %3)</source>
        <translation>Die lokale ID %1 ist reserviert, und das Schreiben kam nicht zu Ende (%2, %3)</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Fingerabdruck %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Prüfen: %1</translation>
    </message>
    <message>
        <source>%1: waiting</source>
        <translation>%1: wartet</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1: plug the adapter in again and run &apos;lora-config-cli ports&apos; to see the ports.</source>
        <translation>%1: den Adapter neu anstecken und &apos;lora-config-cli ports&apos; ausführen, um die Ports zu sehen.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then run the command again.</source>
        <translation>%1: das Gerät aus- und wieder einschalten, dann den Befehl erneut ausführen.</translation>
    </message>
    <message>
        <source>%1; run the command again.</source>
        <translation>%1; den Befehl erneut ausführen.</translation>
    </message>
    <message>
        <source>%1: run the command again.</source>
        <translation>%1: den Befehl erneut ausführen.</translation>
    </message>
    <message>
        <source>%1. If it is that unit, run the command again with &apos;--if-done keep&apos;; if it is a second unit, with &apos;--if-done renumber&apos; to give it a new local ID.</source>
        <translation>%1. Ist es dieses Gerät, den Befehl erneut mit &apos;--if-done keep&apos; ausführen; ist es ein zweites Gerät, mit &apos;--if-done renumber&apos;, um ihm eine neue lokale ID zu geben.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again and give it with &apos;--label&apos;.</source>
        <translation>%1. Das Etikett dieses Geräts erneut scannen und mit &apos;--label&apos; angeben.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; &apos;lora-config-cli check&apos; shows the unit that holds it.</source>
        <translation>%1. Diesem Gerät eine andere lokale ID oder Netzwerk-ID geben; &apos;lora-config-cli check&apos; zeigt das Gerät, das sie hat.</translation>
    </message>
    <message>
        <source>Failed: not in the plan</source>
        <translation>Fehlgeschlagen: nicht im Plan</translation>
    </message>
    <message>
        <source>Failed: not recorded</source>
        <translation>Fehlgeschlagen: kein Nachweis</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Fertig: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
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
        <translation>%1 %2 kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>the page</source>
        <translation>Die Seite</translation>
    </message>
    <message>
        <source>the PDF</source>
        <translation>Das PDF</translation>
    </message>
    <message>
        <source>the export</source>
        <translation>Der Export</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is a folder</source>
        <translation>%1 %2 kann nicht geschrieben werden: es ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is not a regular file (a FIFO or a device)</source>
        <translation>%1 %2 kann nicht geschrieben werden: es ist keine gewöhnliche Datei (ein FIFO oder eine Gerätedatei)</translation>
    </message>
</context>
<context>
    <name>pdfprogram</name>
    <message>
        <source>Cannot write %1 %2: %3 cannot be started (%4)</source>
        <translation>%1 %2 kann nicht geschrieben werden: %3 lässt sich nicht starten (%4)</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 did not finish</source>
        <translation>%1 %2 kann nicht geschrieben werden: %3 wurde nicht fertig</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 ended with status %4</source>
        <translation>%1 %2 kann nicht geschrieben werden: %3 endete mit Status %4</translation>
    </message>
</context>
<context>
    <name>planwording</name>
    <message>
        <source>Nothing was sent: the plan of network %1 cannot be read: %2.</source>
        <translation>Es wurde nichts gesendet: der Plan des Netzes %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a planned unit&apos;s row gives its local ID; it gets no new one.</source>
        <translation>Es wurde nichts gesendet: das Netz %1 hat einen Plan, und die Zeile eines geplanten Geräts gibt seine lokale ID vor; es bekommt keine neue.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the plan of network %1 has %n finding(s), the first %2. No unit of it is written until the plan is corrected (Site Plan… lists them).</source>
        <translation>
            <numerusform>Es wurde nichts gesendet: der Plan des Netzes %1 hat %n Befund: %2. Kein Gerät des Netzes wird beschrieben, bis der Plan korrigiert ist (Anlagenplan… listet sie).</numerusform>
            <numerusform>Es wurde nichts gesendet: der Plan des Netzes %1 hat %n Befunde, der erste: %2. Kein Gerät des Netzes wird beschrieben, bis der Plan korrigiert ist (Anlagenplan… listet sie).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a unit of it is written by its label. Type or scan the label on the unit.</source>
        <translation>Es wurde nichts gesendet: das Netz %1 hat einen Plan, und ein Gerät darin wird nach seinem Etikett beschrieben. Tippen oder scannen Sie das Etikett am Gerät.</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is not in the plan of network %2. Scan the unit&apos;s label again, or add its row to the plan and import it (Site Plan… lists the labels).</source>
        <translation>Es wurde nichts gesendet: das Etikett %1 steht nicht im Plan des Netzes %2. Scannen Sie das Etikett erneut, oder ergänzen Sie seine Zeile im Plan und importieren Sie ihn (Anlagenplan… listet die Etiketten).</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is a unit outside this site in the plan of network %2; it is never written here.</source>
        <translation>Es wurde nichts gesendet: das Etikett %1 ist im Plan des Netzes %2 ein Gerät außerhalb dieser Anlage; es wird hier nie beschrieben.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has no plan; a replacement takes a planned unit&apos;s row. Import the plan first.</source>
        <translation>Es wurde nichts gesendet: das Netz %1 hat keinen Plan; ein Ersatz übernimmt die Zeile eines geplanten Geräts. Importieren Sie zuerst den Plan.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>Es wurde nichts gesendet: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: the unit on the port holds local ID %1 of network %2, the replaced unit&apos;s; a unit still on the line is not replaced. Connect the new unit.</source>
        <translation>Es wurde nichts gesendet: das Gerät am Port hat die lokale ID %1 des Netzes %2, die des ersetzten Geräts; ein Gerät, das noch an der Leitung ist, wird nicht ersetzt. Schließen Sie das neue Gerät an.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Vorgefunden</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Hinterlassen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: the PDF writer did not start</source>
        <translation>%1 %2 kann nicht geschrieben werden: die PDF-Ausgabe ließ sich nicht starten</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>geprüft</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>nicht übernommen</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>apply</source>
        <comment>operation: a profile written to the unit</comment>
        <translation>Profil geschrieben</translation>
    </message>
    <message>
        <source>form</source>
        <comment>operation: the window&apos;s form written to the unit</comment>
        <translation>Formular geschrieben</translation>
    </message>
    <message>
        <source>read</source>
        <comment>operation: the unit only read</comment>
        <translation>ausgelesen</translation>
    </message>
    <message>
        <source>done</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>offen</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>differs</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>weicht ab</translation>
    </message>
    <message>
        <source>replaced</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>Etikett %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>operator %1</source>
        <translation>Bediener %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>nichts nötig</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>nur ausgelesen</translation>
    </message>
    <message>
        <source>Local ID %1</source>
        <translation>Lokale ID %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Prüfergebnis: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message numerus="yes">
        <source>%n operations in the span; as found at the first, as left at the last</source>
        <translation>
            <numerusform>%n Vorgang im Zeitraum; vorgefunden beim ersten, hinterlassen beim letzten</numerusform>
            <numerusform>%n Vorgänge im Zeitraum; vorgefunden beim ersten, hinterlassen beim letzten</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1 at %2: %3</source>
        <translation>Außerdem %1 am %2: %3</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Nicht übernommen: %1</translation>
    </message>
    <message>
        <source>%1 As left: sent, not read back from the unit.</source>
        <translation>%1 Hinterlassen: gesendet, nicht vom Gerät zurückgelesen.</translation>
    </message>
    <message>
        <source>Another unit holds this local ID too.</source>
        <translation>Ein anderes Gerät hat diese lokale ID auch.</translation>
    </message>
    <message>
        <source>Its reservation is still open.</source>
        <translation>Seine Reservierung ist noch offen.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Network %1 · since %2 · fingerprint %3</source>
        <translation>Netzwerk %1 · seit %2 · Fingerabdruck %3</translation>
    </message>
    <message>
        <source>Network %1</source>
        <translation>Netzwerk %1</translation>
    </message>
    <message>
        <source>%1 (network %2)</source>
        <translation>%1 (Netzwerk %2)</translation>
    </message>
    <message>
        <source>Handover report: %1</source>
        <translation>Übergabebericht: %1</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Anlagenplan</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n planned units done.</source>
        <translation>
            <numerusform>%1 von %n geplanten Gerät erledigt.</numerusform>
            <numerusform>%1 von %n geplanten Geräten erledigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>Lokale ID</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>a planned unit&apos;s state, the label that replaced it</comment>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <comment>a planned unit&apos;s state, the ID its unit holds</comment>
        <translation>%1: hat %2</translation>
    </message>
    <message>
        <source>%1 was replaced by %2 (local ID %3) at %4, %5; the old unit is retired.</source>
        <translation>%1 wurde am %4 durch %2 (lokale ID %3) ersetzt, %5; das alte Gerät ist ausgemustert.</translation>
    </message>
    <message>
        <source>Every unit found is in the plan.</source>
        <translation>Jedes gefundene Gerät steht im Plan.</translation>
    </message>
    <message>
        <source>Units found that are not in the plan:</source>
        <translation>Gefundene Geräte, die nicht im Plan stehen:</translation>
    </message>
    <message>
        <source>Local ID %1: %2</source>
        <translation>Lokale ID %1: %2</translation>
    </message>
    <message>
        <source>Handover report</source>
        <translation>Übergabebericht</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Not verified / written in part</source>
        <translation>Nicht geprüft / teilweise geschrieben</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Nothing needed</source>
        <translation>Nichts nötig</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur ausgelesen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit (a port not opened, a unit that did not answer, a write refused before it began); they are in the registry&apos;s export.</source>
        <translation>
            <numerusform>%n Versuch hat nichts an ein Gerät gesendet (ein Port nicht geöffnet, ein Gerät ohne Antwort, ein Schreiben vor dem Beginn abgelehnt); er steht im Export des Geräteregisters.</numerusform>
            <numerusform>%n Versuche haben nichts an ein Gerät gesendet (ein Port nicht geöffnet, ein Gerät ohne Antwort, ein Schreiben vor dem Beginn abgelehnt); sie stehen im Export des Geräteregisters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>No local ID is held twice and no reservation is open.</source>
        <translation>Keine lokale ID ist doppelt vergeben und keine Reservierung ist offen.</translation>
    </message>
    <message>
        <source>Local IDs held by more than one unit:</source>
        <translation>Lokale IDs, die mehr als ein Gerät hat:</translation>
    </message>
    <message>
        <source>Open reservations (a write that did not end; the unit may hold the ID):</source>
        <translation>Offene Reservierungen (ein Schreiben, das nicht endete; das Gerät kann die ID haben):</translation>
    </message>
    <message>
        <source>No unit was read or written in this span.</source>
        <translation>In diesem Zeitraum wurde kein Gerät ausgelesen oder geschrieben.</translation>
    </message>
    <message>
        <source>%1 marks a value that was sent to the unit but not read back from it.</source>
        <translation>%1 kennzeichnet einen Wert, der an das Gerät gesendet, aber nicht zurückgelesen wurde.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 over the %n registry rows this report was made from. To check it against the registry, run %1 where the registry is kept: its &quot;fingerprint&quot; is the same while those rows are unchanged.</source>
        <translation>
            <numerusform>SHA-256 über die %n Zeile des Geräteregisters, aus der dieser Bericht erstellt wurde. Zum Abgleich mit dem Register dort, wo es liegt, %1 ausführen: sein „fingerprint“ bleibt gleich, solange diese Zeilen unverändert sind.</numerusform>
            <numerusform>SHA-256 über die %n Zeilen des Geräteregisters, aus denen dieser Bericht erstellt wurde. Zum Abgleich mit dem Register dort, wo es liegt, %1 ausführen: sein „fingerprint“ bleibt gleich, solange diese Zeilen unverändert sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>%1: plug the adapter in again and click Refresh Coms.</source>
        <translation>%1: den Adapter neu anstecken und „Ports suchen“ klicken.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then click Read Device.</source>
        <translation>%1: das Gerät aus- und wieder einschalten, dann „Gerät auslesen“ klicken.</translation>
    </message>
    <message>
        <source>%1; click Read Device again.</source>
        <translation>%1; erneut „Gerät auslesen“ klicken.</translation>
    </message>
    <message>
        <source>%1: click Read Device first.</source>
        <translation>%1: zuerst „Gerät auslesen“ klicken.</translation>
    </message>
    <message>
        <source>%1. Apply again and say whether it is that unit.</source>
        <translation>%1. Erneut „Apply“ klicken und angeben, ob es dieses Gerät ist.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again, or correct the label typed.</source>
        <translation>%1. Das Etikett dieses Geräts erneut scannen oder das eingetippte Etikett korrigieren.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; Site Units… shows the unit that holds it.</source>
        <translation>%1. Diesem Gerät eine andere lokale ID oder Netzwerk-ID geben; „Site Units…“ zeigt das Gerät, das sie hat.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Es wurde nichts geschrieben: %1</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>das jetzt angegebene Etikett ist %1, das des Registers %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>seine übrigen Einstellungen weichen vom Profil ab</translation>
    </message>
    <message>
        <source>The unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID. Nothing was written yet.

Is it that unit (it keeps its local ID and gets the rest of the profile), or a second unit (it gets a new local ID)?</source>
        <translation>Das Gerät hat die lokale ID %1 des Netzwerks %2, die schon vergeben ist: %3; %4, es kann also dieses Gerät sein oder ein zweites Gerät mit derselben ID. Noch wurde nichts geschrieben.

Ist es dieses Gerät (es behält seine lokale ID und erhält den Rest des Profils) oder ein zweites Gerät (es erhält eine neue lokale ID)?</translation>
    </message>
    <message>
        <source>Not in the registry yet: %1. Kept on this computer, and sent to the registry with its next call.</source>
        <translation>Noch nicht im Geräteregister: %1. Auf diesem Computer gespeichert und beim nächsten Zugriff an das Register gesendet.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Nicht im Geräteregister: %1.</translation>
    </message>
    <message>
        <source>No port to talk to: plug in the USB serial adapter and click Refresh Coms.</source>
        <translation>Kein Port zum Ansprechen: den USB-Seriell-Adapter anstecken und „Ports suchen“ klicken.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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

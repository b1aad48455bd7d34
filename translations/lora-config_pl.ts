<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Comparison</name>
    <message>
        <source>keep</source>
        <translation>zachowaj</translation>
    </message>
    <message>
        <source>next free from %1</source>
        <translation>następny wolny od %1</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>the unit on %1 has %2 %3, but the unit read before had %2 %4. Another unit is on the adapter</source>
        <translation>moduł na %1 ma %2 %3, a wcześniej odczytany moduł miał %2 %4. Do adaptera podłączony jest inny moduł</translation>
    </message>
    <message>
        <source>Stopped on request; %1 was left unchanged.</source>
        <translation>Przerwano na żądanie; %1 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Reading %1 of %2 settings…</source>
        <translation>Odczyt ustawienia %1 z %2…</translation>
    </message>
    <message>
        <source>The unit did not answer the %1 query: it stopped answering in the middle of the read</source>
        <translation>Moduł nie odpowiedział na zapytanie (%1): przestał odpowiadać w trakcie odczytu</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 reply could not be read: %2.</source>
        <translation>Nie można odczytać odpowiedzi modułu (%1): %2.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s mode…</source>
        <translation>Odczyt trybu modułu…</translation>
    </message>
    <message>
        <source>The unit did not answer on %1: check the port and the baud rate.</source>
        <translation>Moduł nie odpowiedział na %1: sprawdź port i prędkość.</translation>
    </message>
    <message>
        <source>The unit answered an unknown mode %1.</source>
        <translation>Moduł zgłosił nieznany tryb %1.</translation>
    </message>
    <message>
        <source>Unit rebooting, %1 s…</source>
        <translation>Restart modułu, %1 s…</translation>
    </message>
    <message>
        <source>Stopped on request before the unit on %1 was read back.</source>
        <translation>Przerwano na żądanie przed ponownym odczytem modułu na %1.</translation>
    </message>
    <message>
        <source>Reading back…</source>
        <translation>Ponowny odczyt…</translation>
    </message>
    <message>
        <source>The unit is still booting; asking again…</source>
        <translation>Moduł jeszcze się uruchamia; ponowne zapytanie…</translation>
    </message>
    <message>
        <source>Checking the unit…</source>
        <translation>Sprawdzanie modułu…</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be sent to the unit (only printable ASCII can)</source>
        <translation>%1 zawiera znak, którego nie można wysłać do modułu (tylko drukowalne ASCII)</translation>
    </message>
    <message>
        <source>Stopped on request after %1 of %2 commands to %3.</source>
        <translation>Przerwano na żądanie po %1 z %2 poleceń do %3.</translation>
    </message>
    <message>
        <source>Writing command %1 of %2…</source>
        <translation>Zapis polecenia %1 z %2…</translation>
    </message>
    <message>
        <source>Rebooting the unit…</source>
        <translation>Restart modułu…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 is empty; it needs one to four hex digits.</source>
        <translation>%1 jest puste; wymaga od jednej do czterech cyfr szesnastkowych.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID: it takes one to four hex digits (0-9, A-F).</source>
        <translation>%1 „%2” nie jest ID: przyjmuje od jednej do czterech cyfr szesnastkowych (0-9, A-F).</translation>
    </message>
</context>
<context>
    <name>LanguageBox</name>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The window&apos;s language, from the next start of the tool</source>
        <translation>Język okna, od następnego uruchomienia programu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Port %1 is gone</source>
        <translation>Port %1 zniknął</translation>
    </message>
    <message>
        <source>Port %1 could not be opened: %2.</source>
        <translation>Nie można otworzyć portu %1: %2.</translation>
    </message>
    <message>
        <source>The unit on %1 kept sending without a pause, so the conversation was stopped</source>
        <translation>Moduł na %1 nadawał bez przerwy, więc połączenie przerwano</translation>
    </message>
    <message>
        <source>Writing to port %1 failed: %2.</source>
        <translation>Zapis do portu %1 nie powiódł się: %2.</translation>
    </message>
    <message>
        <source>Port %1 does not take data: the adapter may be stuck; unplug it and plug it in again.</source>
        <translation>Port %1 nie przyjmuje danych: adapter mógł się zawiesić; odłącz go i podłącz ponownie.</translation>
    </message>
    <message>
        <source>Port %1 was lost in the middle of the conversation: check the adapter and its cable.</source>
        <translation>Port %1 zniknął w trakcie połączenia: sprawdź adapter i jego kabel.</translation>
    </message>
    <message>
        <source>Port %1 is busy: close any other program that is using it.</source>
        <translation>Port %1 jest zajęty: zamknij inne programy, które go używają.</translation>
    </message>
    <message>
        <source>Port %1 is busy or access is denied: close any other program using it; on Linux your user must be in the serial-port group (dialout), which takes effect at the next login.</source>
        <translation>Port %1 jest zajęty albo odmówiono dostępu: zamknij inne programy, które go używają; w Linuksie użytkownik musi należeć do grupy portów szeregowych (dialout), co działa od następnego logowania.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, which only the administrator may use: a udev rule must give the device a group such as dialout.</source>
        <translation>Port %1 należy do grupy %2, z której może korzystać tylko administrator: reguła udev musi nadać urządzeniu grupę, np. dialout.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2. You (%3) are in %2, but this session started before you were added: log out and in again, or run &quot;newgrp %2&quot; in a terminal and start the tool from there.</source>
        <translation>Port %1 należy do grupy %2. Jesteś (%3) w %2, ale ta sesja zaczęła się przed dodaniem: wyloguj się i zaloguj ponownie albo uruchom „newgrp %2” w terminalu i stamtąd uruchom narzędzie.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, and you (%3) are not in it. Add yourself with &quot;sudo usermod -aG %2 %3&quot;, then log out and in again: the group takes effect at the next login.</source>
        <translation>Port %1 należy do grupy %2, a Ty (%3) do niej nie należysz. Dodaj się poleceniem „sudo usermod -aG %2 %3”, potem wyloguj się i zaloguj ponownie: grupa działa od następnego logowania.</translation>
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
        <translation>~ profil: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>wiersze %1</translation>
    </message>
    <message>
        <source>local ID %1</source>
        <translation>ID lokalny %1</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>zewnętrzny</translation>
    </message>
    <message>
        <source>destination %1</source>
        <translation>cel %1</translation>
    </message>
    <message>
        <source>multicast %1</source>
        <translation>multicast %1</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the sheet as CSV UTF-8</source>
        <translation>to nie tekst UTF-8; zapisz arkusz jako CSV UTF-8</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than a plan (at most %2)</source>
        <translation>plik ma %1 bajtów, więcej niż plan (najwyżej %2)</translation>
    </message>
    <message>
        <source>no header row: the file is empty</source>
        <translation>brak wiersza nagłówka: plik jest pusty</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (the columns are label, localId, destinationId, castMode, multicastIds, position, outside)</source>
        <translation>nieznana kolumna „%1” (kolumny to label, localId, destinationId, castMode, multicastIds, position, outside)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; given twice</source>
        <translation>kolumna „%1” podana dwa razy</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>brak kolumny %1</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>otwarty tu cudzysłów nigdy nie jest zamknięty</translation>
    </message>
    <message>
        <source>%1 fields, more than the header&apos;s columns</source>
        <translation>%1 pól, więcej niż kolumn w nagłówku</translation>
    </message>
    <message>
        <source>%1 is empty: every unit needs its label</source>
        <translation>%1 jest puste: każdy moduł potrzebuje etykiety</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is row %3&apos;s already</source>
        <translation>%1 „%2” należy już do wiersza %3</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 jest puste</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID (1 to 4 hex digits)</source>
        <translation>%1 „%2” nie jest ID (1 do 4 cyfr szesnastkowych)</translation>
    </message>
    <message>
        <source>%1 is empty: give unicast or multicast (or outside yes)</source>
        <translation>%1 jest puste: podaj unicast lub multicast (albo outside yes)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not unicast or multicast</source>
        <translation>%1 „%2” to ani unicast, ani multicast</translation>
    </message>
    <message>
        <source>%1 holds %2 IDs; a unit holds at most %3</source>
        <translation>%1 zawiera %2 ID; moduł mieści najwyżej %3</translation>
    </message>
    <message>
        <source>%1 names %2 twice</source>
        <translation>%1 wymienia %2 dwa razy</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not yes or no</source>
        <translation>%1 „%2” to ani yes, ani no</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>profil</translation>
    </message>
    <message>
        <source>the profile leaves %1 out; every unit of the plan shares it</source>
        <translation>profil pomija %1; wszystkie moduły planu mają je wspólne</translation>
    </message>
    <message>
        <source>the profile puts the units in Radio mode, which has no local IDs</source>
        <translation>profil ustawia moduły w tryb Radio, który nie ma ID lokalnych</translation>
    </message>
    <message>
        <source>local ID %1 given to %2 units</source>
        <translation>ID lokalny %1 nadany %2 modułom</translation>
    </message>
    <message>
        <source>destination %1 is no unit&apos;s local ID in the plan (add it, as outside yes when this site does not write it)</source>
        <translation>cel %1 nie jest ID lokalnym żadnego modułu w planie (dodaj go, jako outside yes, jeśli ta instalacja go nie zapisuje)</translation>
    </message>
    <message>
        <source>multicast destination %1 is no unit&apos;s local ID in the plan</source>
        <translation>cel multicast %1 nie jest ID lokalnym żadnego modułu w planie</translation>
    </message>
    <message>
        <source>local ID %1 addresses itself</source>
        <translation>ID lokalny %1 adresuje sam siebie</translation>
    </message>
    <message>
        <source>multicast with no multicast destination</source>
        <translation>multicast bez celu multicast</translation>
    </message>
    <message>
        <source>unicast with no destination</source>
        <translation>unicast bez celu</translation>
    </message>
    <message>
        <source>the unit with this label was commissioned as %1, not %2</source>
        <translation>moduł z tą etykietą uruchomiono jako %1, a nie %2</translation>
    </message>
    <message>
        <source>local ID %1 is held by a unit with no label</source>
        <translation>ID lokalny %1 ma moduł bez etykiety</translation>
    </message>
    <message>
        <source>local ID %1 is held by the unit labelled %2, which is not in the plan</source>
        <translation>ID lokalny %1 ma moduł z etykietą %2, którego nie ma w planie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>+ %1 (row %2): %3</source>
        <translation>+ %1 (wiersz %2): %3</translation>
    </message>
    <message>
        <source>- %1: %2</source>
        <translation>- %1: %2</translation>
    </message>
    <message>
        <source>~ %1 (row %2): %3 → %4</source>
        <translation>~ %1 (wiersz %2): %3 → %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>do zrobienia</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>różni się</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>zastąpiony</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>No USB serial adapter: plug one in</source>
        <translation>Brak adaptera USB-szeregowego: podłącz go</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is not 1 to 4 hex digits</source>
        <translation>%1 to nie 1 do 4 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>not used by rule keep</source>
        <translation>nieużywane przez regułę keep</translation>
    </message>
    <message>
        <source>not used by rule fixed</source>
        <translation>nieużywane przez regułę fixed</translation>
    </message>
    <message>
        <source>not used by rule counter</source>
        <translation>nieużywane przez regułę counter</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>unknown key; did you mean %1?</source>
        <translation>nieznany klucz; czy chodziło o %1?</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>musi być obiektem, a nie %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>musi być tekstem, a nie %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>musi być liczbą całkowitą, a nie %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 jest poza zakresem (%2 do %3)</translation>
    </message>
    <message>
        <source>%1 is not &quot;RUDI&quot; or &quot;Radio&quot;</source>
        <translation>%1 to ani „RUDI”, ani „Radio”</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 to ani „%2”, ani „%3”</translation>
    </message>
    <message>
        <source>must be a list of IDs, not %1</source>
        <translation>musi być listą ID, a nie %1</translation>
    </message>
    <message>
        <source>%1 IDs, at most %2</source>
        <translation>%1 ID, najwyżej %2</translation>
    </message>
    <message>
        <source>%1 repeats %2</source>
        <translation>%1 powtarza %2</translation>
    </message>
    <message>
        <source>missing for rule fixed</source>
        <translation>brak dla reguły fixed</translation>
    </message>
    <message>
        <source>missing for rule counter</source>
        <translation>brak dla reguły counter</translation>
    </message>
    <message>
        <source>%1 is below the start %2</source>
        <translation>%1 jest poniżej początku %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2, %3 or %4</source>
        <translation>„%1” to nie %2, %3 ani %4</translation>
    </message>
    <message>
        <source>missing; this is not a %1 file</source>
        <translation>brak; to nie jest plik %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>„%1” to nie „%2”</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1 is newer than this tool knows (%2); open the file with a newer version of the tool</source>
        <translation>%1 jest nowsza, niż zna to narzędzie (%2); otwórz plik nowszą wersją narzędzia</translation>
    </message>
    <message>
        <source>%1 is not a known version (1 to %2)</source>
        <translation>%1 to nieznana wersja (1 do %2)</translation>
    </message>
    <message>
        <source>missing comma, or } to close the object</source>
        <translation>brak przecinka albo } zamykającego obiekt</translation>
    </message>
    <message>
        <source>missing colon after the key</source>
        <translation>brak dwukropka po kluczu</translation>
    </message>
    <message>
        <source>missing comma, or ] to close the list</source>
        <translation>brak przecinka albo ] zamykającego listę</translation>
    </message>
    <message>
        <source>missing comma</source>
        <translation>brak przecinka</translation>
    </message>
    <message>
        <source>not a value (a text needs double quotes)</source>
        <translation>to nie wartość (tekst wymaga podwójnego cudzysłowu)</translation>
    </message>
    <message>
        <source>the file ends inside a number</source>
        <translation>plik kończy się w środku liczby</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>to nie liczba</translation>
    </message>
    <message>
        <source>unknown escape after a backslash</source>
        <translation>nieznana sekwencja po ukośniku wstecznym</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>to nie tekst UTF-8</translation>
    </message>
    <message>
        <source>missing &quot; to close a text</source>
        <translation>brak &quot; zamykającego tekst</translation>
    </message>
    <message>
        <source>missing key after a comma</source>
        <translation>brak klucza po przecinku</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>zbyt głębokie zagnieżdżenie</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
    </message>
    <message>
        <source>more text after the profile&apos;s closing }</source>
        <translation>dalszy tekst po zamykającym } profilu</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>to nie JSON</translation>
    </message>
    <message>
        <source>given twice, on line %1 and line %2; a profile holds each key once</source>
        <translation>podany dwa razy, w wierszu %1 i w wierszu %2; profil zawiera każdy klucz raz</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>not a profile: the file holds no JSON object</source>
        <translation>to nie profil: plik nie zawiera obiektu JSON</translation>
    </message>
    <message>
        <source>Cannot open the profile %1: %2</source>
        <translation>Nie można otworzyć profilu %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a folder)</source>
        <translation>to nie zwykły plik (urządzenie, potok lub folder)</translation>
    </message>
    <message>
        <source>it is larger than a profile can be (%1 MiB)</source>
        <translation>jest większy, niż może być profil (%1 MiB)</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Cannot save the profile to %1: %2</source>
        <translation>Nie można zapisać profilu w %1: %2</translation>
    </message>
    <message>
        <source>choose RUDI or Radio</source>
        <translation>wybierz RUDI lub Radio</translation>
    </message>
    <message>
        <source>fixed %1</source>
        <translation>stały %1</translation>
    </message>
    <message>
        <source>counter from %1</source>
        <translation>licznik od %1</translation>
    </message>
    <message>
        <source>counter from %1 to %2</source>
        <translation>licznik od %1 do %2</translation>
    </message>
    <message>
        <source>counter from %1, step %2</source>
        <translation>licznik od %1, krok %2</translation>
    </message>
    <message>
        <source>counter from %1 to %2, step %3</source>
        <translation>licznik od %1 do %2, krok %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nazwa „%1” → „%2”</translation>
    </message>
    <message>
        <source>Local ID rule</source>
        <translation>Reguła ID lokalnego</translation>
    </message>
</context>
<context>
    <name>QthreadApp</name>
    <message>
        <source>1.  Ensure COM Port Number Is Shown.</source>
        <translation>1.  Sprawdź, czy widać numer portu COM.</translation>
    </message>
    <message>
        <source>- If Not : Reconnect Dongle &amp; Click Refresh Coms</source>
        <translation>- Jeśli nie: podłącz ponownie dongle i kliknij Odśwież porty</translation>
    </message>
    <message>
        <source>2.  Click Read Device</source>
        <translation>2.  Kliknij Odczytaj moduł</translation>
    </message>
    <message>
        <source>3.  Check LoRa Transmission Mode.</source>
        <translation>3.  Sprawdź tryb transmisji LoRa.</translation>
    </message>
    <message>
        <source>- Change If Required</source>
        <translation>- W razie potrzeby zmień</translation>
    </message>
    <message>
        <source>- If Changed : Click Update TX Mode</source>
        <translation>- Po zmianie: kliknij Zapisz tryb TX</translation>
    </message>
    <message>
        <source>4.  Select LoRa Settings Tab</source>
        <translation>4.  Wybierz kartę Ustawienia LoRa</translation>
    </message>
    <message>
        <source>- Change Settings As Required</source>
        <translation>- Zmień ustawienia według potrzeb</translation>
    </message>
    <message>
        <source>- Click Update Settings To Confirm Changes</source>
        <translation>- Kliknij Zapisz ustawienia, aby zatwierdzić zmiany</translation>
    </message>
    <message>
        <source>5.  Require Help?  -  E-mail %1</source>
        <translation>5.  Potrzebujesz pomocy?  -  E-mail %1</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>Odczytaj moduł</translation>
    </message>
    <message>
        <source>Update TX Mode</source>
        <translation>Zapisz tryb TX</translation>
    </message>
    <message>
        <source>Refresh Coms</source>
        <translation>Odśwież porty</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Uruchomienie</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>LoRa Settings</source>
        <translation>Ustawienia LoRa</translation>
    </message>
    <message>
        <source>-- LoRa Transmission Mode --</source>
        <translation>-- Tryb transmisji LoRa --</translation>
    </message>
    <message>
        <source>ALL MODES</source>
        <translation>WSZYSTKIE TRYBY</translation>
    </message>
    <message>
        <source>RUDI MODE ONLY</source>
        <translation>TYLKO TRYB RUDI</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID docelowy</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID sieci</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adresowanie</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID lokalny</translation>
    </message>
    <message>
        <source>Multicast Destination ID&apos;s</source>
        <translation>ID docelowe multicast</translation>
    </message>
    <message>
        <source>Read %1 at %2: %3 mode.</source>
        <translation>Odczytano %1 o %2: tryb %3.</translation>
    </message>
    <message>
        <source>The unit holds channel %1, which the form shows as %2: set Channel before Update Settings.</source>
        <translation>Moduł ma kanał %1, formularz pokazuje %2: ustaw Kanał przed „Zapisz ustawienia”.</translation>
    </message>
    <message>
        <source>The unit holds sf %1, which the form shows as %2: set SF before Update Settings.</source>
        <translation>Moduł ma SF %1, formularz pokazuje %2: ustaw SF przed „Zapisz ustawienia”.</translation>
    </message>
    <message>
        <source>The unit&apos;s Network ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>ID sieci modułu „%1” nie jest identyfikatorem z jednej do czterech cyfr szesnastkowych; program nie może go zapisać z powrotem.</translation>
    </message>
    <message>
        <source>The unit&apos;s Local ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>ID lokalny modułu „%1” nie jest identyfikatorem z jednej do czterech cyfr szesnastkowych; program nie może go zapisać z powrotem.</translation>
    </message>
    <message>
        <source>The unit&apos;s Destination ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>ID docelowy modułu „%1” nie jest identyfikatorem z jednej do czterech cyfr szesnastkowych; program nie może go zapisać z powrotem.</translation>
    </message>
    <message numerus="yes">
        <source>The unit holds %n multicast IDs; the form shows the first %1, and Update Settings leaves the others on the unit.</source>
        <translation>
            <numerusform>Moduł ma %n ID multicast; formularz pokazuje pierwsze %1, a „Zapisz ustawienia” zostawia pozostałe w module.</numerusform>
            <numerusform>Moduł ma %n ID multicast; formularz pokazuje pierwsze %1, a „Zapisz ustawienia” zostawia pozostałe w module.</numerusform>
            <numerusform>Moduł ma %n ID multicast; formularz pokazuje pierwsze %1, a „Zapisz ustawienia” zostawia pozostałe w module.</numerusform>
        </translation>
    </message>
    <message>
        <source>RUDI settings: %1 The unit is in Radio mode, so its Radio settings were written next: %2</source>
        <translation>Ustawienia RUDI: %1 Moduł jest w trybie Radio, więc następnie zapisano jego ustawienia Radio: %2</translation>
    </message>
    <message>
        <source>Nothing was written: click Read Device first, so that the form holds the unit&apos;s settings.</source>
        <translation>Nic nie zapisano: najpierw kliknij „Odczytaj moduł”, aby formularz zawierał ustawienia modułu.</translation>
    </message>
    <message>
        <source>Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 again, or click Read Device to read the unit on %2.</source>
        <translation>Nic nie zapisano: formularz odczytano z %1, a teraz wybrany jest %2. Wybierz ponownie %1 albo kliknij „Odczytaj moduł”, aby odczytać moduł na %2.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit was read in Radio mode, so the form holds no RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device and edit.</source>
        <translation>Nic nie zapisano: moduł odczytano w trybie Radio, więc formularz nie zawiera ustawień RUDI. Przełącz go na RUDI przyciskiem „Zapisz tryb TX”, potem kliknij „Odczytaj moduł” i edytuj.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a channel that the form cannot show; set Channel to the value you want first.</source>
        <translation>Nic nie zapisano: moduł ma kanał, którego formularz nie może pokazać; najpierw ustaw Kanał na żądaną wartość.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a spreading factor that the form cannot show; set SF to the value you want first.</source>
        <translation>Nic nie zapisano: moduł ma współczynnik rozpraszania, którego formularz nie może pokazać; najpierw ustaw SF na żądaną wartość.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>Written, but not read back: the tool was closing.</source>
        <translation>Zapisano, ale nie odczytano ponownie: program był zamykany.</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (wysłano %2, moduł ma %3)</translation>
    </message>
    <message>
        <source>Written, but the unit did not take: %1.</source>
        <translation>Zapisano, ale moduł nie przyjął: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1. Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Zapisano, ale nie zweryfikowano: %1. Nadaj temu modułowi inny ID lokalny; „Site Units…” pokazuje oba.</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings.</source>
        <translation>Zapisano i zweryfikowano: moduł miał już te ustawienia.</translation>
    </message>
    <message>
        <source>Written and verified: %1.</source>
        <translation>Zapisano i zweryfikowano: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: the unit did not answer for %1 s after its reboot. Click Read Device to see what it holds.</source>
        <translation>Zapisano, ale nie zweryfikowano: moduł nie odpowiadał przez %1 s po restarcie. Kliknij „Odczytaj moduł”, aby zobaczyć, co zawiera.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1</source>
        <translation>Zapisano, ale nie zweryfikowano: %1</translation>
    </message>
    <message numerus="yes">
        <source>all %n commands were sent, but not the reboot</source>
        <translation>
            <numerusform>wysłano %n polecenie, ale nie restart</numerusform>
            <numerusform>wysłano wszystkie %n polecenia, ale nie restart</numerusform>
            <numerusform>wysłano wszystkie %n poleceń, ale nie restart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands were sent, the last &quot;%2&quot;</source>
        <translation>
            <numerusform>wysłano %1 z %n polecenia, ostatnie „%2”</numerusform>
            <numerusform>wysłano %1 z %n poleceń, ostatnie „%2”</numerusform>
            <numerusform>wysłano %1 z %n poleceń, ostatnie „%2”</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in part: %1; then: %2 Click Read Device to see what the unit holds.</source>
        <translation>Zapisano częściowo: %1; potem: %2 Kliknij „Odczytaj moduł”, aby zobaczyć, co zawiera moduł.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID.</source>
        <translation>Tożsamość niesprawdzona: moduł w trybie Radio nie podaje ID lokalnego.</translation>
    </message>
    <message>
        <source>Channel 0 was sent as 1: the unit has no channel 0.</source>
        <translation>Kanał 0 wysłano jako 1: moduł nie ma kanału 0.</translation>
    </message>
    <message>
        <source>Nothing was written: choose RUDI or Radio as the transmission mode first.</source>
        <translation>Nic nie zapisano: najpierw wybierz RUDI lub Radio jako tryb transmisji.</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Transmission Mode</source>
        <translation>Tryb transmisji</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>ID sieci</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID lokalny</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Adresowanie</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID docelowy</translation>
    </message>
    <message>
        <source>Multicast Destination IDs</source>
        <translation>ID docelowe multicast</translation>
    </message>
    <message>
        <source>transmission mode</source>
        <translation>tryb transmisji</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>kanał</translation>
    </message>
    <message>
        <source>spreading factor</source>
        <translation>współczynnik rozpraszania</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID sieci</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID lokalny</translation>
    </message>
    <message>
        <source>cast mode</source>
        <translation>adresowanie</translation>
    </message>
    <message>
        <source>destination ID</source>
        <translation>ID docelowy</translation>
    </message>
    <message>
        <source>multicast list</source>
        <translation>lista multicast</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID docelowy multicast %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>What the last operation did</source>
        <translation>Co zrobiła ostatnia operacja</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>✖ Error: </source>
        <translation>✖ Błąd: </translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>pusty</translation>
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
        <translation>nic</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings</source>
        <translation>Zapisano i zweryfikowano: moduł miał już te ustawienia</translation>
    </message>
    <message>
        <source>Nothing differs: nothing written</source>
        <translation>Brak różnic: nic nie zapisano</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Zapisano i zweryfikowano: %1</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (wysłano %2, moduł ma %3)</translation>
    </message>
    <message>
        <source>%1 (not applied: the unit is in Radio mode)</source>
        <translation>%1 (nie zastosowano: moduł jest w trybie Radio)</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>Nie przyjęto: %1</translation>
    </message>
    <message>
        <source>Not taken: %1; not sent: %2</source>
        <translation>Nie przyjęto: %1; nie wysłano: %2</translation>
    </message>
    <message>
        <source>Written, not verified: %1</source>
        <translation>Zapisano, nie zweryfikowano: %1</translation>
    </message>
    <message>
        <source>the unit was not read back</source>
        <translation>modułu nie odczytano ponownie</translation>
    </message>
    <message>
        <source>Failed, nothing written: %1</source>
        <translation>Niepowodzenie, nic nie zapisano: %1</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>%1 can only be set on a unit in RUDI mode, and this write leaves the unit in Radio mode</source>
        <translation>%1 można ustawić tylko w module w trybie RUDI, a ten zapis zostawia moduł w trybie Radio</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds %2 %3, but the unit read before held %4. Another unit is on the adapter</source>
        <translation>Zapisano tylko tryb: po restarcie moduł na %1 ma %2 %3, a wcześniej odczytany moduł miał %4. Do adaptera podłączony jest inny moduł</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>List the serial ports: name, description, maker, USB vendor and product ID, serial number.</source>
        <translation>Wypisz porty szeregowe: nazwa, opis, producent, identyfikator USB producenta i produktu, numer seryjny.</translation>
    </message>
    <message>
        <source>Read the unit&apos;s settings. Nothing is written.</source>
        <translation>Odczytaj ustawienia modułu. Nic nie jest zapisywane.</translation>
    </message>
    <message>
        <source>Write the named settings only, as apply does with a profile that holds just those.</source>
        <translation>Zapisz tylko wymienione ustawienia, tak jak apply z profilem, który zawiera tylko je.</translation>
    </message>
    <message>
        <source>List local IDs that two units of a network hold, and reservations left open, from the unit registry.</source>
        <translation>Wypisz identyfikatory lokalne, które mają dwa moduły jednej sieci, oraz pozostawione otwarte rezerwacje, z rejestru modułów.</translation>
    </message>
    <message>
        <source>Every read and write in the unit registry as CSV (UTF-8), for a spreadsheet.</source>
        <translation>Każdy odczyt i zapis z rejestru modułów jako CSV (UTF-8), do arkusza kalkulacyjnego.</translation>
    </message>
    <message>
        <source>Give back a local ID whose reservation a stopped run left open, once you know that no unit holds it. Refused while a run may still be writing it, or while an operation says a unit may hold it, unless --force names every such operation with --evidence.</source>
        <translation>Zwolnij identyfikator lokalny, którego rezerwację zostawił otwartą przerwany przebieg, gdy wiadomo, że żaden moduł go nie ma. Odmowa, dopóki przebieg może go jeszcze zapisywać lub operacja wskazuje, że moduł może go mieć, chyba że --force wymienia każdą taką operację przez --evidence.</translation>
    </message>
    <message>
        <source>The handover report of a network from the unit registry: every unit read or written since a day, as found and as left, with totals.</source>
        <translation>Raport odbioru sieci z rejestru modułów: każdy moduł odczytany lub zapisany od danego dnia, w stanie zastanym i pozostawionym, z podsumowaniem.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS]

Reads and configures LoRa radio units over USB serial adapters, one or many at once.

Commands:
</source>
        <translation>Użycie: %1 POLECENIE [OPCJE]

Odczytuje i konfiguruje moduły radiowe LoRa przez adaptery USB-szeregowe, jeden lub wiele naraz.

Polecenia:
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
Opcje wspólne:
  --port P      port szeregowy (powtórz dla kilku modułów naraz)
  --baud B      1200, 2400, 4800 lub 9600 (domyślnie 9600)
  --json        jeden dokument JSON na stdout zamiast tabel
  --quiet       bez postępu na stderr
  --log FILE    dopisz komunikację do FILE, z datą i nagłówkiem dla każdego
                przebiegu
  --registry L  rejestr modułów: plik SQLite lub serwer PostgreSQL jako
                postgresql://user@host/db albo &apos;host=... dbname=...&apos;
                (domyślnie: $LORA_CONFIG_REGISTRY, w przeciwnym razie wybór
                z okna, a dalej plik w folderze danych); plik musi istnieć:
                zob. &apos;registry init&apos;
  --operator N  nazwa zapisywana przy każdym odczycie i zapisie (domyślnie:
                nazwa logowania)
  --station N   nazwa tego stanowiska w rejestrze (domyślnie: nazwa hosta)
  --lang L      de, fr, es, it, pl lub en (domyślnie: język systemu)
  -h, --help    pomoc dla narzędzia lub polecenia
  -v, --version wersja

&apos;%1 POLECENIE --help&apos; pokazuje opcje polecenia.

</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for usage.</source>
        <translation>Uruchom &apos;%1 --help&apos;, aby zobaczyć użycie.</translation>
    </message>
    <message>
        <source>Run &apos;%1 %2 --help&apos; for usage.</source>
        <translation>Uruchom &apos;%1 %2 --help&apos;, aby zobaczyć użycie.</translation>
    </message>
    <message>
        <source>--lang needs de, fr, es, it, pl or en</source>
        <translation>--lang wymaga de, fr, es, it, pl lub en</translation>
    </message>
    <message>
        <source>--lang %1: use de, fr, es, it, pl or en</source>
        <translation>--lang %1: użyj de, fr, es, it, pl lub en</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give a command before the options</source>
        <translation>podaj polecenie przed opcjami</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Pokaż tę pomoc.</translation>
    </message>
    <message>
        <source>The serial port; repeat it for several units at once.</source>
        <translation>Port szeregowy; powtórz dla kilku modułów naraz.</translation>
    </message>
    <message>
        <source>The serial port.</source>
        <translation>Port szeregowy.</translation>
    </message>
    <message>
        <source>1200, 2400, 4800 or 9600 (default 9600).</source>
        <translation>1200, 2400, 4800 lub 9600 (domyślnie 9600).</translation>
    </message>
    <message>
        <source>The language of the messages: de, fr, es, it, pl or en (default: the system&apos;s). JSON, records and the registry stay in English.</source>
        <translation>Język komunikatów: de, fr, es, it, pl lub en (domyślnie: język systemu). JSON, protokoły i rejestr pozostają po angielsku.</translation>
    </message>
    <message>
        <source>One JSON document on stdout.</source>
        <translation>Jeden dokument JSON na stdout.</translation>
    </message>
    <message>
        <source>No progress on stderr.</source>
        <translation>Bez postępu na stderr.</translation>
    </message>
    <message>
        <source>Add the whole conversation to the end of FILE, each line with its date, time and direction, between a heading and the run&apos;s outcome.</source>
        <translation>Dopisz całą komunikację na końcu FILE, każdy wiersz z datą, godziną i kierunkiem, między nagłówkiem a wynikiem przebiegu.</translation>
    </message>
    <message>
        <source>The unit registry: an SQLite file that exists, a postgresql:// URL or a libpq connection string (default: $%1, else the window&apos;s choice, else the file in the data folder). No password: the server&apos;s password file holds it.</source>
        <translation>Rejestr modułów: istniejący plik SQLite, adres postgresql:// lub ciąg połączenia libpq (domyślnie: $%1, w przeciwnym razie wybór z okna, a dalej plik w folderze danych). Bez hasła: przechowuje je plik haseł serwera.</translation>
    </message>
    <message>
        <source>The name recorded with every read and write (default: the login name).</source>
        <translation>Nazwa zapisywana przy każdym odczycie i zapisie (domyślnie: nazwa logowania).</translation>
    </message>
    <message>
        <source>This station&apos;s name, recorded with every reservation, read and write (default: the host name); two stations on one computer take two.</source>
        <translation>Nazwa tego stanowiska, zapisywana przy każdej rezerwacji, odczycie i zapisie (domyślnie: nazwa hosta); dwa stanowiska na jednym komputerze mają dwie.</translation>
    </message>
    <message>
        <source>The label on the unit (its serial number, say), recorded with it; PORT=LABEL with several ports.</source>
        <translation>Etykieta na module (np. jego numer seryjny), zapisywana razem z nim; PORT=LABEL przy kilku portach.</translation>
    </message>
    <message>
        <source>The local ID.</source>
        <translation>Identyfikator lokalny.</translation>
    </message>
    <message>
        <source>Release a reservation younger than the longest write, or one that operations say a unit may hold (each named with --evidence).</source>
        <translation>Zwolnij rezerwację młodszą niż najdłuższy zapis albo taką, którą według operacji może mieć moduł (każda wymieniona przez --evidence).</translation>
    </message>
    <message>
        <source>An operation that &apos;check&apos; lists for the reservation, looked at and found to leave no unit holding the ID. Once per operation.</source>
        <translation>Operacja, którą &apos;check&apos; wypisuje dla rezerwacji, sprawdzona i niepozostawiająca żadnego modułu z tym identyfikatorem. Raz na operację.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Zapisz do FILE zamiast na stdout.</translation>
    </message>
    <message>
        <source>The network&apos;s ID or name (default: the registry&apos;s only network).</source>
        <translation>Identyfikator lub nazwa sieci (domyślnie: jedyna sieć w rejestrze).</translation>
    </message>
    <message>
        <source>The first day, YYYY-MM-DD, from midnight local time (default: today).</source>
        <translation>Pierwszy dzień, YYYY-MM-DD, od północy czasu lokalnego (domyślnie: dziś).</translation>
    </message>
    <message>
        <source>The last moment, as a report prints it (default: now).</source>
        <translation>Ostatnia chwila, tak jak drukuje ją raport (domyślnie: teraz).</translation>
    </message>
    <message>
        <source>Write the report as an HTML page.</source>
        <translation>Zapisz raport jako stronę HTML.</translation>
    </message>
    <message>
        <source>Write the report as a PDF file (A4).</source>
        <translation>Zapisz raport jako plik PDF (A4).</translation>
    </message>
    <message>
        <source>The profile file (JSON).</source>
        <translation>Plik profilu (JSON).</translation>
    </message>
    <message>
        <source>The settings to write.</source>
        <translation>Ustawienia do zapisania.</translation>
    </message>
    <message>
        <source>A new SQLite file&apos;s path, or a PostgreSQL database as --registry takes it elsewhere.</source>
        <translation>Ścieżka nowego pliku SQLite albo baza PostgreSQL w postaci, jaką gdzie indziej przyjmuje --registry.</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Użycie: %1 %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port wymaga nazwy portu</translation>
    </message>
    <message>
        <source>no --port given</source>
        <translation>nie podano --port</translation>
    </message>
    <message>
        <source>--baud %1: use 1200, 2400, 4800 or 9600</source>
        <translation>--baud %1: użyj 1200, 2400, 4800 lub 9600</translation>
    </message>
    <message>
        <source>--station needs a name</source>
        <translation>--station wymaga nazwy</translation>
    </message>
    <message>
        <source>--label %1: with several ports, give PORT=LABEL for one of the --port names</source>
        <translation>--label %1: przy kilku portach podaj PORT=LABEL dla jednej z nazw --port</translation>
    </message>
    <message>
        <source>two labels for %1</source>
        <translation>dwie etykiety dla %1</translation>
    </message>
    <message>
        <source>--if-done %1: use keep or renumber</source>
        <translation>--if-done %1: użyj keep lub renumber</translation>
    </message>
    <message>
        <source>release needs --network and --local</source>
        <translation>release wymaga --network i --local</translation>
    </message>
    <message>
        <source>--evidence %1: give an operation&apos;s number as &apos;check&apos; lists it</source>
        <translation>--evidence %1: podaj numer operacji tak, jak wypisuje go &apos;check&apos;</translation>
    </message>
    <message>
        <source>--evidence goes with --force</source>
        <translation>--evidence idzie w parze z --force</translation>
    </message>
    <message>
        <source>--since %1: give a day as YYYY-MM-DD</source>
        <translation>--since %1: podaj dzień jako YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--until %1: give a time as YYYY-MM-DDTHH:MM:SS+HH:MM</source>
        <translation>--until %1: podaj czas jako YYYY-MM-DDTHH:MM:SS+HH:MM</translation>
    </message>
    <message>
        <source>--html needs a file name</source>
        <translation>--html wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no profile given</source>
        <translation>nie podano profilu</translation>
    </message>
    <message>
        <source>one profile only, not &quot;%1&quot;</source>
        <translation>tylko jeden profil, nie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no KEY=VALUE given</source>
        <translation>nie podano KEY=VALUE</translation>
    </message>
    <message>
        <source>%1: cannot write the output to stdout
</source>
        <translation>%1: nie można zapisać wyjścia na stdout
</translation>
    </message>
    <message>
        <source>Read the unit and show what differs from the profile (from its row, when the network has a plan). Nothing is written.</source>
        <translation>Odczytaj moduł i pokaż, czym różni się od profilu (od jego wiersza planu, gdy sieć ma plan). Nic nie jest zapisywane.</translation>
    </message>
    <message>
        <source>Write what differs from the profile, reboot, read back and verify, on every port at once; one record row per port. A counter rule takes each unit&apos;s local ID from the unit registry; when the network has a plan, each unit gets its label&apos;s row.</source>
        <translation>Zapisz to, co różni się od profilu, zrestartuj, odczytaj ponownie i zweryfikuj, na wszystkich portach naraz; jeden wiersz protokołu na port. Reguła licznika pobiera identyfikator lokalny każdego modułu z rejestru modułów; gdy sieć ma plan, każdy moduł dostaje wiersz planu przypisany do jego etykiety.</translation>
    </message>
    <message>
        <source>Make a new, empty unit registry at LOCATION (an SQLite file, or the tables in a PostgreSQL database), or add everything one registry holds to another (a laptop&apos;s file to the site&apos;s server).</source>
        <translation>Utwórz nowy, pusty rejestr modułów w LOCATION (plik SQLite lub tabele w bazie PostgreSQL) albo dodaj całą zawartość jednego rejestru do innego (plik z laptopa do serwera na obiekcie).</translation>
    </message>
    <message>
        <source>The network&apos;s site plan: import a CSV file of its units, write it back, check it as a whole, or show its progress.</source>
        <translation>Plan sieci na obiekcie: zaimportuj plik CSV z jej modułami, zapisz go z powrotem do pliku, sprawdź go w całości albo pokaż postęp.</translation>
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
        <translation>Kod wyjścia (przy kilku portach najgorszy: 5, 1, 7, 6, 9, 8, 4, 3, 0):
  0  każdy moduł odczytano albo zapisano i zweryfikowano; check: nic nie
     znaleziono
  1  moduł nie przyjął ustawienia albo nie dało się go zweryfikować po zapisie;
     check: identyfikator lokalny na dwóch modułach albo otwarta rezerwacja;
     plan check i plan import: w planie wykryto nieprawidłowości
  2  błędne użycie, błędny profil lub ustawienie, protokół, którego nie da się
     zapisać, plik --log, który jest profilem lub protokołem albo nie daje się
     otworzyć, albo lokalizacja rejestru, która nią nie jest; nic nie zrobiono;
     dla report sieć, której rejestr nie zna; dla report i export wyjście, które
     nie jest zwykłym plikiem (FIFO, urządzenie, folder); dla plan import
     odrzucony wiersz (&quot;row N: ...&quot;) albo zmiana bez --yes; dla apply sieć,
     w której planie wykryto nieprawidłowości
  3  nie udało się otworzyć portu
  4  moduł nie odpowiedział, nie dał się odczytać (nieznany tryb, nieczytelna
     odpowiedź, moduł, który ciągle nadaje) albo nie jest odczytanym modułem;
     nic na nim nie zapisano
  5  przerwano (Ctrl+C, SIGTERM, SIGHUP) przed końcem, także podczas zapisu
     wiersza protokołu; raport mówi, jak daleko doszedł każdy moduł
  6  nie udało się zapisać wiersza protokołu modułu, jego wiersza w rejestrze
     albo pliku --log; raport mówi, co stało się z każdym modułem; dla report
     i export plik wyjściowy; dla każdego polecenia stdout (pełny dysk,
     zamknięty potok). Wiersz rejestru czekający w dzienniku
     (&quot;registryPending&quot;) zostanie wysłany przy następnym wywołaniu tego
     rejestru
  7  port utracono w trakcie (odłączony adapter); moduł w trakcie zapisu może
     być zapisany do połowy: raport mówi, jak daleko doszedł każdy zapis
  8  nie dało się użyć rejestru modułów (nieosiągalny, bez prawa zapisu, brak
     odpowiedzi w czasie, brak pliku rejestru w lokalizacji); na module nic
     nie zapisano
  9  rejestr odrzucił moduł: jego identyfikator lokalny należy do innego modułu
     albo był już wcześniej uruchomiony i może być innym modułem
     (zob. --if-done), licznik się wyczerpał, etykiety nie ma w planie sieci
     albo odrzucono wymianę; nic na nim nie zapisano; dla registry copy para
     (sieć, identyfikator lokalny), którą rejestr docelowy już przydziela
</translation>
    </message>
    <message>
        <source>The label of a failed unit of the plan that this one (--label) replaces: it takes the old unit&apos;s row and local ID, and the old unit is retired. Other --port units are only read, to see that the old one is not among them.</source>
        <translation>Etykieta uszkodzonego modułu z planu, który ten moduł (--label) zastępuje: przejmuje on wiersz planu i identyfikator lokalny starego modułu, a stary zostaje wycofany z eksploatacji. Moduły na pozostałych --port są tylko odczytywane, aby sprawdzić, że nie ma wśród nich starego.</translation>
    </message>
    <message>
        <source>The profile that gives the plan&apos;s network ID and shared settings.</source>
        <translation>Profil, który określa identyfikator sieci i wspólne ustawienia planu.</translation>
    </message>
    <message>
        <source>Take the changes a new import makes to the plan.</source>
        <translation>Przyjmij zmiany, które nowy import wprowadza do planu.</translation>
    </message>
    <message>
        <source>import, export, check or status.</source>
        <translation>import, export, check lub status.</translation>
    </message>
    <message>
        <source>import: the plan&apos;s CSV file.</source>
        <translation>import: plik CSV planu.</translation>
    </message>
    <message>
        <source>Make a registry, or copy one into another.</source>
        <translation>Utwórz rejestr albo skopiuj jeden do drugiego.</translation>
    </message>
    <message>
        <source>--replaces needs the old unit&apos;s label</source>
        <translation>--replaces wymaga etykiety starego modułu</translation>
    </message>
    <message>
        <source>give &apos;registry init LOCATION&apos; or &apos;registry copy FROM TO&apos;</source>
        <translation>podaj &apos;registry init LOCATION&apos; lub &apos;registry copy FROM TO&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; or &apos;plan status&apos;</source>
        <translation>podaj &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; lub &apos;plan status&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import FILE --profile PROFILE&apos;</source>
        <translation>podaj &apos;plan import FILE --profile PROFILE&apos;</translation>
    </message>
    <message>
        <source>plan import needs --profile</source>
        <translation>plan import wymaga --profile</translation>
    </message>
    <message>
        <source>plan %1 needs --network</source>
        <translation>plan %1 wymaga --network</translation>
    </message>
    <message>
        <source>--profile and --yes go with plan import</source>
        <translation>--profile i --yes idą w parze z plan import</translation>
    </message>
    <message>
        <source>--output goes with plan export</source>
        <translation>--output idzie w parze z plan export</translation>
    </message>
    <message>
        <source>--replaces goes with one --label: the new unit&apos;s</source>
        <translation>--replaces idzie w parze z jednym --label: nowego modułu</translation>
    </message>
    <message>
        <source>--replaces gives the new unit the old unit&apos;s ID; --if-done renumber cannot go with it</source>
        <translation>--replaces nadaje nowemu modułowi identyfikator starego; nie można go łączyć z --if-done renumber</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>zweryfikowany</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>nieprzyjęty</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>niezweryfikowany</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>konflikt</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>niezweryfikowany</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>nic do zrobienia</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>tylko odczyt</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>Run &apos;lora-config-cli read --port %1&apos; to see what it holds.</source>
        <translation>Uruchom &apos;lora-config-cli read --port %1&apos;, aby zobaczyć, co zawiera.</translation>
    </message>
    <message>
        <source>Every setting went out, but the unit was not read back.</source>
        <translation>Wysłano wszystkie ustawienia, ale modułu nie odczytano ponownie.</translation>
    </message>
    <message>
        <source>The unit is half-written: its mode was changed, its other settings were not.</source>
        <translation>Moduł jest zapisany częściowo: zmieniono jego tryb, pozostałych ustawień nie.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out after the mode change.</source>
        <translation>Moduł jest zapisany częściowo: po zmianie trybu wysłano %1 z %2 poleceń ustawień.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out.</source>
        <translation>Moduł jest zapisany częściowo: wysłano %1 z %2 poleceń ustawień.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>nie porównano</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>różni się</translation>
    </message>
    <message>
        <source>Already commissioned as %1</source>
        <translation>Już uruchomiony jako %1</translation>
    </message>
    <message>
        <source>Kept its local ID: already commissioned as %1</source>
        <translation>Zachowano ID lokalny: już uruchomiony jako %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1</source>
        <translation>ID lokalny z rejestru: %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1 (sent, not read back)</source>
        <translation>ID lokalny z rejestru: %1 (wysłany, nie odczytany ponownie)</translation>
    </message>
    <message>
        <source>CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. Give this unit another local ID; &apos;lora-config-cli check&apos; lists the two</source>
        <translation>KONFLIKT: ID lokalny %1 sieci %2 ma także inny moduł: %3. Nadaj temu modułowi inny ID lokalny; &apos;lora-config-cli check&apos; wypisze oba</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry</source>
        <translation>Tożsamości nie sprawdzono: moduł w trybie Radio nie podaje ID lokalnego i nie ma go w rejestrze</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Przed</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Odczytano</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>już ustawione</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NIE WYSŁANO</translation>
    </message>
    <message>
        <source>sent, not read back</source>
        <translation>wysłano, nie odczytano</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>przyjęte</translation>
    </message>
    <message>
        <source>NOT TAKEN</source>
        <translation>NIEPRZYJĘTE</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>Nie znaleziono portów szeregowych.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Producent</translation>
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
        <translation>Nr seryjny</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>nothing differs</source>
        <translation>brak różnic</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 ustawienie się różni</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ</source>
        <translation>
            <numerusform>%n ustawienie się różni</numerusform>
            <numerusform>%n ustawienia się różnią</numerusform>
            <numerusform>%n ustawień się różni</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Protokół: %1</translation>
    </message>
    <message>
        <source>Registry: %1; kept in the journal, sent on the next call to the registry</source>
        <translation>Rejestr: %1; zachowano w dzienniku, zostanie wysłane przy następnym połączeniu z rejestrem</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Rejestr: %1</translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Żaden ID lokalny nie należy do dwóch modułów i żadna rezerwacja nie jest otwarta.</translation>
    </message>
    <message numerus="yes">
        <source>Network %1: local ID %2 is held by %n units:</source>
        <translation>
            <numerusform>Sieć %1: ID lokalny %2 ma %n moduł:</numerusform>
            <numerusform>Sieć %1: ID lokalny %2 mają %n moduły:</numerusform>
            <numerusform>Sieć %1: ID lokalny %2 ma %n modułów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, of unknown age, at station %3 (%4, port %5).</source>
        <translation>Sieć %1: ID lokalny %2 jest zarezerwowany, nie wiadomo od kiedy, na stanowisku %3 (%4, port %5).</translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, %3 s ago by the registry&apos;s clock, at station %4 (%5, port %6).</source>
        <translation>Sieć %1: ID lokalny %2 jest zarezerwowany %3 s temu według zegara rejestru, na stanowisku %4 (%5, port %6).</translation>
    </message>
    <message>
        <source>Evidence: operation %1, %2 at %3 on %4: %5</source>
        <translation>Dowód: operacja %1, %2 na %3 dnia %4: %5</translation>
    </message>
    <message>
        <source>Left open by a run that did not end; nothing since says a unit holds it. Once you know none does: lora-config-cli release --network %1 --local %2</source>
        <translation>Pozostawiony otwarty przez przebieg, który się nie zakończył; nic od tego czasu nie wskazuje, że ma go moduł. Gdy wiesz, że żaden go nie ma: lora-config-cli release --network %1 --local %2</translation>
    </message>
    <message>
        <source>A unit may hold it: read the unit these operations name. Only when none holds it: lora-config-cli release --network %1 --local %2 --force %3</source>
        <translation>Moduł może go mieć: odczytaj moduł wskazany przez te operacje. Tylko gdy żaden go nie ma: lora-config-cli release --network %1 --local %2 --force %3</translation>
    </message>
    <message>
        <source>Its write may still be going (a write takes up to %1 s): do not release it yet.</source>
        <translation>Zapis może jeszcze trwać (zapis trwa do %1 s): jeszcze go nie zwalniaj.</translation>
    </message>
    <message>
        <source>Network %1, %2 to %3</source>
        <translation>Sieć %1, od %2 do %3</translation>
    </message>
    <message>
        <source>Network %1 (%2), %3 to %4</source>
        <translation>Sieć %1 (%2), od %3 do %4</translation>
    </message>
    <message>
        <source>Units %1: %2 verified, %3 not verified or written in part, %4 failed, %5 nothing needed, %6 read only</source>
        <translation>Moduły %1: zweryfikowane %2, niezweryfikowane lub zapisane częściowo %3, z błędem %4, bez potrzeby zmian %5, tylko odczytane %6</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit</source>
        <translation>
            <numerusform>%n próba nie wysłała nic do żadnego modułu</numerusform>
            <numerusform>%n próby nie wysłały nic do żadnego modułu</numerusform>
            <numerusform>%n prób nie wysłało nic do żadnego modułu</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID lokalny</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanowisko</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>duplicate ID</source>
        <translation>zdublowany ID</translation>
    </message>
    <message>
        <source>reservation open</source>
        <translation>rezerwacja otwarta</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units</source>
        <translation>
            <numerusform>ID lokalny %1 ma %n moduł</numerusform>
            <numerusform>ID lokalny %1 mają %n moduły</numerusform>
            <numerusform>ID lokalny %1 ma %n modułów</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and the write did not end (%2, %3)</source>
        <translation>ID lokalny %1 jest zarezerwowany, a zapis się nie zakończył (%2, %3)</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Odcisk %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Sprawdzenie: %1</translation>
    </message>
    <message>
        <source>%1: waiting</source>
        <translation>%1: oczekuje</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1: plug the adapter in again and run &apos;lora-config-cli ports&apos; to see the ports.</source>
        <translation>%1: podłącz adapter ponownie i uruchom &apos;lora-config-cli ports&apos;, aby zobaczyć porty.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then run the command again.</source>
        <translation>%1: wyłącz i włącz moduł ponownie, potem uruchom polecenie jeszcze raz.</translation>
    </message>
    <message>
        <source>%1; run the command again.</source>
        <translation>%1; uruchom polecenie jeszcze raz.</translation>
    </message>
    <message>
        <source>%1: run the command again.</source>
        <translation>%1: uruchom polecenie jeszcze raz.</translation>
    </message>
    <message>
        <source>%1. If it is that unit, run the command again with &apos;--if-done keep&apos;; if it is a second unit, with &apos;--if-done renumber&apos; to give it a new local ID.</source>
        <translation>%1. Jeśli to ten moduł, uruchom polecenie ponownie z &apos;--if-done keep&apos;; jeśli to drugi moduł, z &apos;--if-done renumber&apos;, aby nadać mu nowy ID lokalny.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again and give it with &apos;--label&apos;.</source>
        <translation>%1. Zeskanuj ponownie etykietę tego modułu i podaj ją z &apos;--label&apos;.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; &apos;lora-config-cli check&apos; shows the unit that holds it.</source>
        <translation>%1. Nadaj temu modułowi inny ID lokalny lub ID sieci; &apos;lora-config-cli check&apos; pokazuje moduł, który go ma.</translation>
    </message>
    <message>
        <source>Failed: not in the plan</source>
        <translation>Niepowodzenie: brak w planie</translation>
    </message>
    <message>
        <source>Failed: not recorded</source>
        <translation>Niepowodzenie: brak protokołu</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Gotowe: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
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
        <translation>%1: podłącz adapter ponownie i kliknij „Odśwież porty”.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then click Read Device.</source>
        <translation>%1: wyłącz i włącz moduł ponownie, potem kliknij „Odczytaj moduł”.</translation>
    </message>
    <message>
        <source>%1; click Read Device again.</source>
        <translation>%1; kliknij ponownie „Odczytaj moduł”.</translation>
    </message>
    <message>
        <source>%1: click Read Device first.</source>
        <translation>%1: najpierw kliknij „Odczytaj moduł”.</translation>
    </message>
    <message>
        <source>%1. Apply again and say whether it is that unit.</source>
        <translation>%1. Kliknij ponownie „Apply” i wskaż, czy to ten moduł.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again, or correct the label typed.</source>
        <translation>%1. Zeskanuj ponownie etykietę tego modułu albo popraw wpisaną etykietę.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; Site Units… shows the unit that holds it.</source>
        <translation>%1. Nadaj temu modułowi inny ID lokalny lub ID sieci; „Site Units…” pokazuje moduł, który go ma.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>Nic nie zapisano: %1</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>podana teraz etykieta to %1, a w rejestrze %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>jego pozostałe ustawienia różnią się od profilu</translation>
    </message>
    <message>
        <source>The unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID. Nothing was written yet.

Is it that unit (it keeps its local ID and gets the rest of the profile), or a second unit (it gets a new local ID)?</source>
        <translation>Moduł ma ID lokalny %1 sieci %2, już nadany: %3; %4, więc może to być ten moduł albo drugi moduł z tym samym ID. Jeszcze nic nie zapisano.

Czy to ten moduł (zachowuje swój ID lokalny i otrzymuje resztę profilu), czy drugi moduł (otrzymuje nowy ID lokalny)?</translation>
    </message>
    <message>
        <source>Not in the registry yet: %1. Kept on this computer, and sent to the registry with its next call.</source>
        <translation>Jeszcze nie w rejestrze: %1. Zachowano na tym komputerze i zostanie wysłane do rejestru przy następnym połączeniu.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>Nie w rejestrze: %1.</translation>
    </message>
    <message>
        <source>No port to talk to: plug in the USB serial adapter and click Refresh Coms.</source>
        <translation>Brak portu do komunikacji: podłącz adapter USB-szeregowy i kliknij „Odśwież porty”.</translation>
    </message>
</context>
</TS>

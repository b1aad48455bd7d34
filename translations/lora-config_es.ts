<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Assignments</name>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <source>1 to 4 hex digits, with or without 0x</source>
        <translation>de 1 a 4 dígitos hexadecimales, con o sin 0x</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>write KEY=VALUE, e.g. channel=5</source>
        <translation>escriba KEY=VALUE, p. ej. channel=5</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>unknown key %1; the keys are %2</source>
        <translation>clave desconocida %1; las claves son %2</translation>
    </message>
    <message>
        <source>the mode is rudi or radio</source>
        <translation>el modo es rudi o radio</translation>
    </message>
    <message>
        <source>the %1 is %2</source>
        <translation>el valor de %1 es %2</translation>
    </message>
    <message>
        <source>an ID is %1</source>
        <translation>un ID tiene %1</translation>
    </message>
    <message>
        <source>the cast mode is unicast or multicast</source>
        <translation>la difusión es unicast o multicast</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ID: an ID is %2</source>
        <translation>«%1» no es un ID: un ID tiene %2</translation>
    </message>
    <message>
        <source>%1 is in the list twice</source>
        <translation>%1 está dos veces en la lista</translation>
    </message>
    <message>
        <source>the unit holds %1 multicast IDs at most</source>
        <translation>el equipo admite como máximo %1 ID multicast</translation>
    </message>
</context>
<context>
    <name>CommissioningPage</name>
    <message>
        <source>≠ differs</source>
        <translation>≠ difiere</translation>
    </message>
    <message>
        <source>= same</source>
        <translation>= igual</translation>
    </message>
    <message>
        <source>– not compared</source>
        <translation>– no comparado</translation>
    </message>
    <message>
        <source>✓ taken</source>
        <translation>✓ aceptado</translation>
    </message>
    <message>
        <source>– not sent</source>
        <translation>– no enviado</translation>
    </message>
    <message>
        <source>? not verified</source>
        <translation>? no verificado</translation>
    </message>
    <message>
        <source>No profile: click Open Profile… or New Profile… first.</source>
        <translation>Sin perfil: pulse primero Abrir perfil… o Nuevo perfil….</translation>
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
        <translation>Cómo se pone en marcha un sitio

1.  Abra el perfil del sitio (Abrir perfil…) o cree uno (Nuevo perfil…);
     Formulario a perfil… crea uno con los ajustes leídos en el formulario.
2.  Conecte un equipo, elija su puerto y pulse Comparar: no se escribe nada.
3.  Pulse Aplicar: se escribe lo que difiere, el equipo se reinicia y se relee.
     Antes, teclee o escanee la etiqueta del equipo para unirla a su acta.
4.  Conecte el equipo siguiente y repita 2 y 3; un contador de ID local toma el siguiente
     ID libre de la red del registro de equipos, nunca uno que tenga otro equipo.
5.  Inventario… lista los equipos de la red, los verifica y hace el informe.</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Perfiles (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open profile</source>
        <translation>Abrir perfil</translation>
    </message>
    <message>
        <source>Replace your edits in the form?</source>
        <translation>¿Reemplazar sus cambios en el formulario?</translation>
    </message>
    <message>
        <source>Already commissioned?</source>
        <translation>¿Ya puesto en marcha?</translation>
    </message>
    <message>
        <source>Same Unit: Keep Its ID</source>
        <translation>Mismo equipo: conservar su ID</translation>
    </message>
    <message>
        <source>Second Unit: New ID</source>
        <translation>Segundo equipo: ID nuevo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import plan</source>
        <translation>Importar plan</translation>
    </message>
    <message>
        <source>Plans (*.csv);;All files (*)</source>
        <translation>Planes (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Replace the plan?</source>
        <translation>¿Reemplazar el plan?</translation>
    </message>
    <message>
        <source>Replace a unit</source>
        <translation>Sustituir un equipo</translation>
    </message>
    <message>
        <source>The unit on the port, labelled %1, takes the row of the failed unit labelled:</source>
        <translation>El equipo del puerto, etiqueta %1, toma la fila del equipo averiado con la etiqueta:</translation>
    </message>
    <message>
        <source>Open Profile…</source>
        <translation>Abrir perfil…</translation>
    </message>
    <message>
        <source>Opens a profile file and puts its settings into the form; no unit is touched</source>
        <translation>Abre un archivo de perfil y pone sus ajustes en el formulario; no se toca ningún equipo</translation>
    </message>
    <message>
        <source>New Profile…</source>
        <translation>Nuevo perfil…</translation>
    </message>
    <message>
        <source>Makes a profile in the editor, setting by setting</source>
        <translation>Crea un perfil en el editor, ajuste por ajuste</translation>
    </message>
    <message>
        <source>Edit Profile…</source>
        <translation>Editar perfil…</translation>
    </message>
    <message>
        <source>Changes the open profile in the editor</source>
        <translation>Cambia el perfil abierto en el editor</translation>
    </message>
    <message>
        <source>Save Form As Profile…</source>
        <translation>Formulario a perfil…</translation>
    </message>
    <message>
        <source>Makes a profile of the settings in the form and opens it in the editor</source>
        <translation>Crea un perfil con los ajustes del formulario y lo abre en el editor</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Reads the unit and shows each setting beside the profile&apos;s; nothing is written</source>
        <translation>Lee el equipo y muestra cada ajuste junto al del perfil; no se escribe nada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Writes what differs from the profile to the unit, reboots it, reads it back and records the result</source>
        <translation>Escribe en el equipo lo que difiere del perfil, lo reinicia, lo relee y registra el resultado en el acta</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>type or scan</source>
        <translation>teclear o escanear</translation>
    </message>
    <message>
        <source>Label on the unit</source>
        <translation>Etiqueta del equipo</translation>
    </message>
    <message>
        <source>The serial number on the unit&apos;s sticker, recorded with its local ID</source>
        <translation>El número de serie de la pegatina del equipo, registrado con su ID local</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Unit and profile, setting by setting</source>
        <translation>Equipo y perfil, ajuste por ajuste</translation>
    </message>
    <message>
        <source>How a site is commissioned</source>
        <translation>Cómo se pone en marcha un sitio</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Open Records Folder</source>
        <translation>Carpeta de actas</translation>
    </message>
    <message>
        <source>Opens the folder of the records, one CSV file a day</source>
        <translation>Abre la carpeta de las actas, un archivo CSV por día</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Registry in use</source>
        <translation>Registro en uso</translation>
    </message>
    <message>
        <source>Site Plan…</source>
        <translation>Plan del sitio…</translation>
    </message>
    <message>
        <source>The network&apos;s plan: import it, check it, see each planned unit&apos;s state, replace a failed unit</source>
        <translation>El plan de la red: importarlo, verificarlo, ver el estado de cada equipo previsto, sustituir un equipo averiado</translation>
    </message>
    <message>
        <source>Site Units…</source>
        <translation>Inventario…</translation>
    </message>
    <message>
        <source>Lists the network&apos;s units in the registry, checks for duplicates, exports them and makes the report</source>
        <translation>Lista los equipos de la red en el registro, busca duplicados, los exporta y hace el informe</translation>
    </message>
    <message>
        <source>Profile %1 not opened: %2</source>
        <translation>Perfil %1 no abierto: %2</translation>
    </message>
    <message>
        <source>The form holds changes you made since it was last read or filled. Put the profile %1 into the form and replace them?</source>
        <translation>El formulario tiene cambios hechos desde que se leyó o rellenó por última vez. ¿Poner el perfil %1 en el formulario y reemplazarlos?</translation>
    </message>
    <message>
        <source>Profile %1 opened and put into the form: %2. Nothing was written to any unit.</source>
        <translation>Perfil %1 abierto y puesto en el formulario: %2. No se escribió nada en ningún equipo.</translation>
    </message>
    <message>
        <source>Profile %1 opened; the form keeps your edits, nothing of the profile was put into it. Nothing was written to any unit.</source>
        <translation>Perfil %1 abierto; el formulario conserva sus cambios, no se puso nada del perfil en él. No se escribió nada en ningún equipo.</translation>
    </message>
    <message>
        <source>%1 (the Local ID comes from the registry at Apply)</source>
        <translation>%1 (el ID local viene del registro al Aplicar)</translation>
    </message>
    <message>
        <source>every setting from the profile</source>
        <translation>todos los ajustes del perfil</translation>
    </message>
    <message>
        <source>the profile keeps every setting of the unit</source>
        <translation>el perfil conserva todos los ajustes del equipo</translation>
    </message>
    <message>
        <source>%1 from the profile; %2 kept from the unit</source>
        <translation>%1 del perfil; %2 conservados del equipo</translation>
    </message>
    <message>
        <source>Editing the copy opened earlier, as %1. Save writes it again.</source>
        <translation>Se edita la copia abierta antes, porque %1. Guardar la vuelve a escribir.</translation>
    </message>
    <message>
        <source>No profile made from the form: %1</source>
        <translation>No se creó ningún perfil del formulario: %1</translation>
    </message>
    <message>
        <source>Profile %1 saved and open on the page; the form was not changed. Nothing was written to any unit.</source>
        <translation>Perfil %1 guardado y abierto en la página; el formulario no cambió. No se escribió nada en ningún equipo.</translation>
    </message>
    <message>
        <source>the profile %1 cannot be used now: %2</source>
        <translation>el perfil %1 no se puede usar ahora: %2</translation>
    </message>
    <message>
        <source>The profile %1 changed on disk since it was opened and was read again: %2.</source>
        <translation>El perfil %1 cambió en el disco desde que se abrió y se volvió a leer: %2.</translation>
    </message>
    <message>
        <source>its settings are the same</source>
        <translation>sus ajustes son los mismos</translation>
    </message>
    <message>
        <source>keep the unit&apos;s own</source>
        <translation>conservar el del equipo</translation>
    </message>
    <message>
        <source>fixed, %1</source>
        <translation>fijo, %1</translation>
    </message>
    <message>
        <source>next free from %1, step %2</source>
        <translation>siguiente libre desde %1, paso %2</translation>
    </message>
    <message>
        <source>✗ not taken: holds %1</source>
        <translation>✗ no aceptado: tiene %1</translation>
    </message>
    <message>
        <source>Not compared: %1. Open it again once it is right.</source>
        <translation>No comparado: %1. Ábralo de nuevo cuando esté bien.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>No está en el registro: %1.</translation>
    </message>
    <message>
        <source>Not compared on %1: %2. Nothing was written.</source>
        <translation>No comparado en %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Nothing differs on %1: the unit holds the profile&apos;s settings. Nothing was written.</source>
        <translation>Nada difiere en %1: el equipo tiene los ajustes del perfil. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 of %2 settings differ on %3: %4. Nothing was written.</source>
        <translation>Difieren %1 de %2 ajustes en %3: %4. No se escribió nada.</translation>
    </message>
    <message>
        <source>Already commissioned as %1.</source>
        <translation>Ya puesto en marcha como %1.</translation>
    </message>
    <message>
        <source>Nothing was written: %1. Open it again once it is right.</source>
        <translation>No se escribió nada: %1. Ábralo de nuevo cuando esté bien.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 No se escribió nada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 replaces %2 in the plan: %2 is retired.</source>
        <translation>%1 sustituye a %2 en el plan: %2 queda retirado.</translation>
    </message>
    <message>
        <source>Row %1 of the plan: %2.</source>
        <translation>Fila %1 del plan: %2.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry.</source>
        <translation>ID local %1 del registro.</translation>
    </message>
    <message>
        <source>Local ID %1 from the registry (sent, not read back).</source>
        <translation>ID local %1 del registro (enviado, no releído).</translation>
    </message>
    <message>
        <source>It kept its local ID: already commissioned as %1.</source>
        <translation>Conservó su ID local: ya puesto en marcha como %1.</translation>
    </message>
    <message>
        <source>Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Dé otro ID local a este equipo; Inventario… lista los dos.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry.</source>
        <translation>Identidad no verificada: un equipo en modo Radio no informa ID local y no tiene ninguno en el registro.</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s)</source>
        <translation>%1 (de este ordenador)</translation>
    </message>
    <message>
        <source>%1 (this computer&apos;s), station %2</source>
        <translation>%1 (de este ordenador), puesto %2</translation>
    </message>
    <message>
        <source>%1, station %2</source>
        <translation>%1, puesto %2</translation>
    </message>
    <message>
        <source>%1. Note: %2 names another registry, %3, which the command-line tool uses on this computer.</source>
        <translation>%1. Nota: %2 indica otro registro, %3, que la herramienta de línea de comandos usa en este ordenador.</translation>
    </message>
    <message>
        <source>%1. Correct the location, or click New Registry… to make one there.</source>
        <translation>%1. Corrija la ubicación, o pulse Nuevo registro… para crear uno allí.</translation>
    </message>
    <message>
        <source>Chosen, but it cannot be used now; nothing is written until it can: %1</source>
        <translation>Elegido, pero no se puede usar ahora; no se escribe nada hasta que se pueda: %1</translation>
    </message>
    <message>
        <source>%1 exists already: choose it with Use, or give a new file&apos;s name.</source>
        <translation>%1 ya existe: elíjalo con Usar, o indique el nombre de un archivo nuevo.</translation>
    </message>
    <message>
        <source>New registry</source>
        <translation>Nuevo registro</translation>
    </message>
    <message>
        <source>Registries (*.sqlite);;All files (*)</source>
        <translation>Registros (*.sqlite);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export the registry</source>
        <translation>Exportar el registro</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Release a local ID?</source>
        <translation>¿Liberar un ID local?</translation>
    </message>
    <message>
        <source>Cannot make the records folder %1.</source>
        <translation>No se puede crear la carpeta de actas %1.</translation>
    </message>
    <message>
        <source>Cannot open the records folder %1.</source>
        <translation>No se puede abrir la carpeta de actas %1.</translation>
    </message>
    <message>
        <source>The last profile, %1, was not opened: %2</source>
        <translation>El último perfil, %1, no se abrió: %2</translation>
    </message>
    <message>
        <source>Open the network&apos;s profile first: a plan belongs to the profile&apos;s network ID, and takes its shared settings.</source>
        <translation>Abra primero el perfil de la red: un plan pertenece al ID de red del perfil y toma sus ajustes comunes.</translation>
    </message>
    <message>
        <source>Nothing was imported: open the network&apos;s profile first; the plan takes its network ID and shared settings.</source>
        <translation>No se importó nada: abra primero el perfil de la red; el plan toma su ID de red y sus ajustes comunes.</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>demasiado grande para un plan</translation>
    </message>
    <message>
        <source>Nothing was imported: %1: %2.</source>
        <translation>No se importó nada: %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was imported: %n row(s) refused.</source>
        <translation>
            <numerusform>No se importó nada: %n fila rechazada.</numerusform>
            <numerusform>No se importó nada: %n filas rechazadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>No se importó nada: %1</translation>
    </message>
    <message>
        <source>~ profile: %1</source>
        <translation>~ perfil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 changes the plan of network %2:
%3

Take the %n change(s)?</source>
        <translation>
            <numerusform>%1 cambia el plan de la red %2:
%3

¿Aceptar el %n cambio?</numerusform>
            <numerusform>%1 cambia el plan de la red %2:
%3

¿Aceptar los %n cambios?</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was imported: the plan of network %1 stays as it was.</source>
        <translation>No se importó nada: el plan de la red %1 queda como estaba.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 changed on disk; import it again.</source>
        <translation>No se importó nada: %1 cambió en el disco; impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>Imported the plan of network %1 from %2.</source>
        <translation>Plan de la red %1 importado de %2.</translation>
    </message>
    <message>
        <source>The plan is clean.</source>
        <translation>El plan no tiene fallos.</translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s); the network&apos;s writes are refused until the plan is corrected:</source>
        <translation>
            <numerusform>%n hallazgo; las escrituras de la red se rechazan hasta que se corrija el plan:</numerusform>
            <numerusform>%n hallazgos; las escrituras de la red se rechazan hasta que se corrija el plan:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1 has no plan: Import Plan… reads one.</source>
        <translation>La red %1 no tiene plan: Importar plan… lee uno.</translation>
    </message>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>El plan de la red %1 no tiene fallos.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>El plan de la red %1: %n hallazgo; sus escrituras se rechazan hasta que se corrija el plan.</numerusform>
            <numerusform>El plan de la red %1: %n hallazgos; sus escrituras se rechazan hasta que se corrija el plan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: type or scan the new unit&apos;s label on the page first; it takes the failed unit&apos;s row.</source>
        <translation>No se envió nada: teclee o escanee primero en la página la etiqueta del equipo nuevo; toma la fila del equipo averiado.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>keep</source>
        <translation>mantener</translation>
    </message>
    <message>
        <source>next free from %1</source>
        <translation>siguiente libre desde %1</translation>
    </message>
</context>
<context>
    <name>Conversation</name>
    <message>
        <source>the unit on %1 has %2 %3, but the unit read before had %2 %4. Another unit is on the adapter</source>
        <translation>el equipo en %1 tiene %2 %3, pero el equipo leído antes tenía %2 %4. Hay otro equipo en el adaptador</translation>
    </message>
    <message>
        <source>Stopped on request; %1 was left unchanged.</source>
        <translation>Detenido a petición; %1 quedó sin cambios.</translation>
    </message>
    <message>
        <source>Reading %1 of %2 settings…</source>
        <translation>Leyendo ajuste %1 de %2…</translation>
    </message>
    <message>
        <source>The unit did not answer the %1 query: it stopped answering in the middle of the read</source>
        <translation>El equipo no respondió a la consulta (%1): dejó de responder en mitad de la lectura</translation>
    </message>
    <message>
        <source>The unit&apos;s %1 reply could not be read: %2.</source>
        <translation>La respuesta del equipo (%1) no se pudo leer: %2.</translation>
    </message>
    <message>
        <source>Reading the unit&apos;s mode…</source>
        <translation>Leyendo el modo del equipo…</translation>
    </message>
    <message>
        <source>The unit did not answer on %1: check the port and the baud rate.</source>
        <translation>El equipo no respondió en %1: compruebe el puerto y los baudios.</translation>
    </message>
    <message>
        <source>The unit answered an unknown mode %1.</source>
        <translation>El equipo respondió un modo desconocido %1.</translation>
    </message>
    <message>
        <source>Unit rebooting, %1 s…</source>
        <translation>Reinicio del equipo, %1 s…</translation>
    </message>
    <message>
        <source>Stopped on request before the unit on %1 was read back.</source>
        <translation>Detenido a petición antes de releer el equipo en %1.</translation>
    </message>
    <message>
        <source>Reading back…</source>
        <translation>Releyendo…</translation>
    </message>
    <message>
        <source>The unit is still booting; asking again…</source>
        <translation>El equipo aún está arrancando; preguntando de nuevo…</translation>
    </message>
    <message>
        <source>Checking the unit…</source>
        <translation>Comprobando el equipo…</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be sent to the unit (only printable ASCII can)</source>
        <translation>%1 contiene un carácter que no se puede enviar al equipo (solo ASCII imprimible)</translation>
    </message>
    <message>
        <source>Stopped on request after %1 of %2 commands to %3.</source>
        <translation>Detenido a petición tras %1 de %2 comandos a %3.</translation>
    </message>
    <message>
        <source>Writing command %1 of %2…</source>
        <translation>Escribiendo comando %1 de %2…</translation>
    </message>
    <message>
        <source>Rebooting the unit…</source>
        <translation>Reiniciando el equipo…</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 is empty; it needs one to four hex digits.</source>
        <translation>%1 está vacío; necesita de uno a cuatro dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID: it takes one to four hex digits (0-9, A-F).</source>
        <translation>%1 «%2» no es un ID: admite de uno a cuatro dígitos hexadecimales (0-9, A-F).</translation>
    </message>
</context>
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
    <name>Link</name>
    <message>
        <source>Port %1 is gone</source>
        <translation>El puerto %1 ya no está</translation>
    </message>
    <message>
        <source>Port %1 could not be opened: %2.</source>
        <translation>No se pudo abrir el puerto %1: %2.</translation>
    </message>
    <message>
        <source>The unit on %1 kept sending without a pause, so the conversation was stopped</source>
        <translation>El equipo en %1 transmitía sin pausa, así que se detuvo la comunicación</translation>
    </message>
    <message>
        <source>Writing to port %1 failed: %2.</source>
        <translation>Falló la escritura en el puerto %1: %2.</translation>
    </message>
    <message>
        <source>Port %1 does not take data: the adapter may be stuck; unplug it and plug it in again.</source>
        <translation>El puerto %1 no acepta datos: el adaptador puede estar bloqueado; desconéctelo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Port %1 was lost in the middle of the conversation: check the adapter and its cable.</source>
        <translation>El puerto %1 se perdió en mitad de la comunicación: compruebe el adaptador y su cable.</translation>
    </message>
    <message>
        <source>Port %1 is busy: close any other program that is using it.</source>
        <translation>El puerto %1 está ocupado: cierre cualquier otro programa que lo use.</translation>
    </message>
    <message>
        <source>Port %1 is busy or access is denied: close any other program using it; on Linux your user must be in the serial-port group (dialout), which takes effect at the next login.</source>
        <translation>El puerto %1 está ocupado o el acceso está denegado: cierre cualquier otro programa que lo use; en Linux su usuario debe estar en el grupo de puertos serie (dialout), lo que vale desde el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, which only the administrator may use: a udev rule must give the device a group such as dialout.</source>
        <translation>El puerto %1 pertenece al grupo %2, que solo puede usar el administrador: una regla udev debe dar al dispositivo un grupo como dialout.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2. You (%3) are in %2, but this session started before you were added: log out and in again, or run &quot;newgrp %2&quot; in a terminal and start the tool from there.</source>
        <translation>El puerto %1 pertenece al grupo %2. Usted (%3) está en %2, pero esta sesión empezó antes de que lo añadieran: cierre sesión y vuelva a entrar, o ejecute «newgrp %2» en un terminal y arranque la herramienta desde allí.</translation>
    </message>
    <message>
        <source>Port %1 belongs to the group %2, and you (%3) are not in it. Add yourself with &quot;sudo usermod -aG %2 %3&quot;, then log out and in again: the group takes effect at the next login.</source>
        <translation>El puerto %1 pertenece al grupo %2, y usted (%3) no está en él. Añádase con «sudo usermod -aG %2 %3» y luego cierre sesión y vuelva a entrar: el grupo vale desde el próximo inicio de sesión.</translation>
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
        <translation>Registro de la comunicación</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Guardar registro…</translation>
    </message>
    <message>
        <source>Saves every line of the conversation log to a text file</source>
        <translation>Guarda todas las líneas del registro en un archivo de texto</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Log saved to %1.</source>
        <translation>Registro guardado en %1.</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>~ profile: %1</source>
        <translation>~ perfil: %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>local ID %1</source>
        <translation>ID local %1</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>externo</translation>
    </message>
    <message>
        <source>destination %1</source>
        <translation>destino %1</translation>
    </message>
    <message>
        <source>multicast %1</source>
        <translation>multicast %1</translation>
    </message>
    <message>
        <source>not UTF-8 text; save the sheet as CSV UTF-8</source>
        <translation>no es texto UTF-8; guarde la hoja como CSV UTF-8</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than a plan (at most %2)</source>
        <translation>el archivo tiene %1 bytes, más que un plan (como máximo %2)</translation>
    </message>
    <message>
        <source>no header row: the file is empty</source>
        <translation>sin fila de encabezado: el archivo está vacío</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot; (the columns are label, localId, destinationId, castMode, multicastIds, position, outside)</source>
        <translation>columna desconocida «%1» (las columnas son label, localId, destinationId, castMode, multicastIds, position, outside)</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; given twice</source>
        <translation>columna «%1» dada dos veces</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>sin columna %1</translation>
    </message>
    <message>
        <source>a quote opened here is never closed</source>
        <translation>unas comillas abiertas aquí no se cierran nunca</translation>
    </message>
    <message>
        <source>%1 fields, more than the header&apos;s columns</source>
        <translation>%1 campos, más que las columnas del encabezado</translation>
    </message>
    <message>
        <source>%1 is empty: every unit needs its label</source>
        <translation>%1 está vacío: cada equipo necesita su etiqueta</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is row %3&apos;s already</source>
        <translation>%1 «%2» ya es el de la fila %3</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ID (1 to 4 hex digits)</source>
        <translation>%1 «%2» no es un ID (de 1 a 4 dígitos hexadecimales)</translation>
    </message>
    <message>
        <source>%1 is empty: give unicast or multicast (or outside yes)</source>
        <translation>%1 está vacío: indique unicast o multicast (u outside yes)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not unicast or multicast</source>
        <translation>%1 «%2» no es unicast ni multicast</translation>
    </message>
    <message>
        <source>%1 holds %2 IDs; a unit holds at most %3</source>
        <translation>%1 contiene %2 ID; un equipo admite como máximo %3</translation>
    </message>
    <message>
        <source>%1 names %2 twice</source>
        <translation>%1 nombra %2 dos veces</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not yes or no</source>
        <translation>%1 «%2» no es yes ni no</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>profile</source>
        <translation>perfil</translation>
    </message>
    <message>
        <source>the profile leaves %1 out; every unit of the plan shares it</source>
        <translation>el perfil omite %1; todos los equipos del plan lo comparten</translation>
    </message>
    <message>
        <source>the profile puts the units in Radio mode, which has no local IDs</source>
        <translation>el perfil pone los equipos en modo Radio, que no tiene ID locales</translation>
    </message>
    <message>
        <source>local ID %1 given to %2 units</source>
        <translation>ID local %1 asignado a %2 equipos</translation>
    </message>
    <message>
        <source>destination %1 is no unit&apos;s local ID in the plan (add it, as outside yes when this site does not write it)</source>
        <translation>el destino %1 no es el ID local de ningún equipo del plan (añádalo, como outside yes si este sitio no lo escribe)</translation>
    </message>
    <message>
        <source>multicast destination %1 is no unit&apos;s local ID in the plan</source>
        <translation>el destino multicast %1 no es el ID local de ningún equipo del plan</translation>
    </message>
    <message>
        <source>local ID %1 addresses itself</source>
        <translation>el ID local %1 se direcciona a sí mismo</translation>
    </message>
    <message>
        <source>multicast with no multicast destination</source>
        <translation>multicast sin destino multicast</translation>
    </message>
    <message>
        <source>unicast with no destination</source>
        <translation>unicast sin destino</translation>
    </message>
    <message>
        <source>the unit with this label was commissioned as %1, not %2</source>
        <translation>el equipo con esta etiqueta se puso en marcha como %1, no %2</translation>
    </message>
    <message>
        <source>local ID %1 is held by a unit with no label</source>
        <translation>el ID local %1 lo tiene un equipo sin etiqueta</translation>
    </message>
    <message>
        <source>local ID %1 is held by the unit labelled %2, which is not in the plan</source>
        <translation>el ID local %1 lo tiene el equipo con etiqueta %2, que no está en el plan</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>+ %1 (row %2): %3</source>
        <translation>+ %1 (fila %2): %3</translation>
    </message>
    <message>
        <source>- %1: %2</source>
        <translation>- %1: %2</translation>
    </message>
    <message>
        <source>~ %1 (row %2): %3 → %4</source>
        <translation>~ %1 (fila %2): %3 → %4</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>to do</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>sustituido</translation>
    </message>
</context>
<context>
    <name>PlanDialog</name>
    <message>
        <source>Site Plan: network %1</source>
        <translation>Plan del sitio: red %1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The plan&apos;s units and where each stands</source>
        <translation>Los equipos del plan y el estado de cada uno</translation>
    </message>
    <message>
        <source>Import Plan…</source>
        <translation>Importar plan…</translation>
    </message>
    <message>
        <source>Reads a plan file (CSV) into the registry for the open profile&apos;s network</source>
        <translation>Lee un archivo de plan (CSV) en el registro para la red del perfil abierto</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Checks the plan as a whole network</source>
        <translation>Verifica el plan como una red completa</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Sustituir…</translation>
    </message>
    <message>
        <source>The unit on the port, with the label typed on the page, takes a failed unit&apos;s row and is written</source>
        <translation>El equipo del puerto, con la etiqueta tecleada en la página, toma la fila de un equipo averiado y se escribe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the plan</source>
        <translation>Cierra el plan</translation>
    </message>
    <message>
        <source>Network %1 has no plan yet.</source>
        <translation>La red %1 aún no tiene plan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 done, %2 to do, %3 failed, %4 differ, %5 replaced; %n unit(s) found that are not in the plan</source>
        <translation>
            <numerusform>%1 hechos, %2 pendientes, %3 fallidos, %4 difieren, %5 sustituidos; %n equipo encontrado fuera del plan</numerusform>
            <numerusform>%1 hechos, %2 pendientes, %3 fallidos, %4 difieren, %5 sustituidos; %n equipos encontrados fuera del plan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <translation>%1: tiene %2</translation>
    </message>
</context>
<context>
    <name>PlanOutput</name>
    <message>
        <source>The plan of network %1 is clean.</source>
        <translation>El plan de la red %1 no tiene hallazgos.</translation>
    </message>
    <message numerus="yes">
        <source>The plan of network %1: %n finding(s); its writes are refused until the plan is corrected.</source>
        <translation>
            <numerusform>Plan de la red %1: %n hallazgo; sus equipos no se escriben hasta que se corrija el plan.</numerusform>
            <numerusform>Plan de la red %1: %n hallazgos; sus equipos no se escriben hasta que se corrija el plan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Plan of network %1: %2 done, %3 to do, %4 failed, %5 differ, %6 replaced</source>
        <translation>Plan de la red %1: %2 hechos, %3 pendientes, %4 fallidos, %5 difieren, %6 sustituidos</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> por %1</translation>
    </message>
    <message>
        <source>: holds %1</source>
        <translation>: tiene %1</translation>
    </message>
    <message>
        <source>Units not in the plan:</source>
        <translation>Equipos que no están en el plan:</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sin etiqueta)</translation>
    </message>
    <message>
        <source>network %1 has a plan, and a unit of it is written by its label; give --label with the label on the unit</source>
        <translation>la red %1 tiene plan, y sus equipos se escriben por su etiqueta; indique --label con la etiqueta del equipo</translation>
    </message>
    <message>
        <source>the label %1 is not in the plan of network %2; scan the unit&apos;s label again, or add its row to the plan and import it (&apos;%3 plan status --network %2&apos; lists the labels)</source>
        <translation>la etiqueta %1 no está en el plan de la red %2; vuelva a escanear la etiqueta del equipo, o añada su fila al plan e impórtelo («%3 plan status --network %2» lista las etiquetas)</translation>
    </message>
    <message>
        <source>the label %1 is a unit outside this site in the plan of network %2; it is never written here</source>
        <translation>la etiqueta %1 es, en el plan de la red %2, un equipo fuera de este sitio; aquí nunca se escribe</translation>
    </message>
</context>
<context>
    <name>PortSelector</name>
    <message>
        <source>No USB serial adapter: plug one in</source>
        <translation>Sin adaptador USB serie: conecte uno</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>%1 is not 1 to 4 hex digits</source>
        <translation>%1 no son de 1 a 4 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>una lista</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>not used by rule keep</source>
        <translation>no se usa con la regla keep</translation>
    </message>
    <message>
        <source>not used by rule fixed</source>
        <translation>no se usa con la regla fixed</translation>
    </message>
    <message>
        <source>not used by rule counter</source>
        <translation>no se usa con la regla counter</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>unknown key; did you mean %1?</source>
        <translation>clave desconocida; ¿quería decir %1?</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>debe ser un objeto, no %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>debe ser un texto, no %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <translation>debe ser un número entero, no %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fuera de rango (%2 a %3)</translation>
    </message>
    <message>
        <source>%1 is not &quot;RUDI&quot; or &quot;Radio&quot;</source>
        <translation>%1 no es «RUDI» ni «Radio»</translation>
    </message>
    <message>
        <source>%1 is not &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 no es «%2» ni «%3»</translation>
    </message>
    <message>
        <source>must be a list of IDs, not %1</source>
        <translation>debe ser una lista de ID, no %1</translation>
    </message>
    <message>
        <source>%1 IDs, at most %2</source>
        <translation>%1 ID, como máximo %2</translation>
    </message>
    <message>
        <source>%1 repeats %2</source>
        <translation>%1 repite %2</translation>
    </message>
    <message>
        <source>missing for rule fixed</source>
        <translation>falta para la regla fixed</translation>
    </message>
    <message>
        <source>missing for rule counter</source>
        <translation>falta para la regla counter</translation>
    </message>
    <message>
        <source>%1 is below the start %2</source>
        <translation>%1 es menor que el inicio %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2, %3 or %4</source>
        <translation>«%1» no es %2, %3 ni %4</translation>
    </message>
    <message>
        <source>missing; this is not a %1 file</source>
        <translation>falta; no es un archivo %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not &quot;%2&quot;</source>
        <translation>«%1» no es «%2»</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>%1 is newer than this tool knows (%2); open the file with a newer version of the tool</source>
        <translation>%1 es más reciente de lo que conoce la herramienta (%2); abra el archivo con una versión más reciente de la herramienta</translation>
    </message>
    <message>
        <source>%1 is not a known version (1 to %2)</source>
        <translation>%1 no es una versión conocida (1 a %2)</translation>
    </message>
    <message>
        <source>missing comma, or } to close the object</source>
        <translation>falta una coma, o } para cerrar el objeto</translation>
    </message>
    <message>
        <source>missing colon after the key</source>
        <translation>faltan los dos puntos tras la clave</translation>
    </message>
    <message>
        <source>missing comma, or ] to close the list</source>
        <translation>falta una coma, o ] para cerrar la lista</translation>
    </message>
    <message>
        <source>missing comma</source>
        <translation>falta una coma</translation>
    </message>
    <message>
        <source>not a value (a text needs double quotes)</source>
        <translation>no es un valor (un texto necesita comillas dobles)</translation>
    </message>
    <message>
        <source>the file ends inside a number</source>
        <translation>el archivo termina en mitad de un número</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>unknown escape after a backslash</source>
        <translation>secuencia de escape desconocida tras una barra invertida</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>missing &quot; to close a text</source>
        <translation>falta &quot; para cerrar un texto</translation>
    </message>
    <message>
        <source>missing key after a comma</source>
        <translation>falta la clave tras una coma</translation>
    </message>
    <message>
        <source>nested too deeply</source>
        <translation>anidado a demasiada profundidad</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>more text after the profile&apos;s closing }</source>
        <translation>más texto tras la } de cierre del perfil</translation>
    </message>
    <message>
        <source>not JSON</source>
        <translation>no es JSON</translation>
    </message>
    <message>
        <source>given twice, on line %1 and line %2; a profile holds each key once</source>
        <translation>dado dos veces, en la línea %1 y la línea %2; un perfil contiene cada clave una vez</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>not a profile: the file holds no JSON object</source>
        <translation>no es un perfil: el archivo no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>Cannot open the profile %1: %2</source>
        <translation>No se puede abrir el perfil %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a folder)</source>
        <translation>no es un archivo normal (un dispositivo, una tubería o una carpeta)</translation>
    </message>
    <message>
        <source>it is larger than a profile can be (%1 MiB)</source>
        <translation>es más grande de lo que puede ser un perfil (%1 MiB)</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>Cannot save the profile to %1: %2</source>
        <translation>No se puede guardar el perfil en %1: %2</translation>
    </message>
    <message>
        <source>choose RUDI or Radio</source>
        <translation>elija RUDI o Radio</translation>
    </message>
    <message>
        <source>fixed %1</source>
        <translation>fijo %1</translation>
    </message>
    <message>
        <source>counter from %1</source>
        <translation>contador desde %1</translation>
    </message>
    <message>
        <source>counter from %1 to %2</source>
        <translation>contador de %1 a %2</translation>
    </message>
    <message>
        <source>counter from %1, step %2</source>
        <translation>contador desde %1, paso %2</translation>
    </message>
    <message>
        <source>counter from %1 to %2, step %3</source>
        <translation>contador de %1 a %2, paso %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Name &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>Nombre «%1» → «%2»</translation>
    </message>
    <message>
        <source>Local ID rule</source>
        <translation>Regla del ID local</translation>
    </message>
</context>
<context>
    <name>ProfileEditor</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>IDs separated by blanks; none: empty</source>
        <translation>ID separados por espacios; ninguno: vacío</translation>
    </message>
    <message>
        <source>e.g. Site A, hall 3</source>
        <translation>p. ej. Sitio A, nave 3</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>Local ID counter step</source>
        <translation>Paso del contador de ID local</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Local ID counter end</source>
        <translation>Fin del contador de ID local</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Writes the profile to its file, after showing what changes</source>
        <translation>Escribe el perfil en su archivo, tras mostrar qué cambia</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Writes the profile to a file you choose</source>
        <translation>Escribe el perfil en el archivo que elija</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the editor; edits not saved are asked about</source>
        <translation>Cierra el editor; pregunta por los cambios sin guardar</translation>
    </message>
    <message>
        <source>Save profile as</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Profiles (*.json);;All files (*)</source>
        <translation>Perfiles (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save the profile?</source>
        <translation>¿Guardar el perfil?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, valor</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Perfil nuevo</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>A new profile has no file yet: Save As… chooses one</source>
        <translation>Un perfil nuevo aún no tiene archivo: «Guardar como…» elige uno</translation>
    </message>
    <message>
        <source>The new profile has edits that are not saved. Save them before the editor closes?</source>
        <translation>El perfil nuevo tiene cambios sin guardar. ¿Guardarlos antes de cerrar el editor?</translation>
    </message>
    <message>
        <source>%1 has edits that are not saved. Save them before the editor closes?</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos antes de cerrar el editor?</translation>
    </message>
    <message>
        <source>missing; type a value or choose &quot;%1&quot;</source>
        <translation>falta; escriba un valor o elija «%1»</translation>
    </message>
    <message>
        <source>missing; type 1 to 255</source>
        <translation>falta; escriba de 1 a 255</translation>
    </message>
    <message>
        <source>step: %1</source>
        <translation>paso: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Not saved: correct the fields marked in red.</source>
        <translation>No guardado: corrija los campos marcados en rojo.</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>¿Reemplazar %1?</translation>
    </message>
    <message>
        <source>%1 is not a profile this tool can read:
%2

Saving replaces all it holds. Replace it?</source>
        <translation>%1 no es un perfil que esta herramienta pueda leer:
%2

Guardar reemplaza todo su contenido. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Change %1?</source>
        <translation>¿Cambiar %1?</translation>
    </message>
    <message>
        <source>Saving changes the profile %1:

• %2

Save these changes?</source>
        <translation>Guardar cambia el perfil %1:

• %2

¿Guardar estos cambios?</translation>
    </message>
    <message>
        <source>Not saved: %1 was left as it was.</source>
        <translation>No guardado: %1 quedó como estaba.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>keep the unit&apos;s</source>
        <translation>valor del equipo</translation>
    </message>
    <message>
        <source>set to</source>
        <translation>fijar en</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>counter from</source>
        <translation>contador desde</translation>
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
    <message>
        <source>Read %1 at %2: %3 mode.</source>
        <translation>%1 leído a las %2: modo %3.</translation>
    </message>
    <message>
        <source>The unit holds channel %1, which the form shows as %2: set Channel before Update Settings.</source>
        <translation>El equipo tiene el canal %1, que el formulario muestra como %2: ajuste Canal antes de «Escribir ajustes».</translation>
    </message>
    <message>
        <source>The unit holds sf %1, which the form shows as %2: set SF before Update Settings.</source>
        <translation>El equipo tiene el SF %1, que el formulario muestra como %2: ajuste SF antes de «Escribir ajustes».</translation>
    </message>
    <message>
        <source>The unit&apos;s Network ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>El ID de red «%1» del equipo no es un ID de uno a cuatro dígitos hexadecimales; la herramienta no puede volver a escribirlo.</translation>
    </message>
    <message>
        <source>The unit&apos;s Local ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>El ID local «%1» del equipo no es un ID de uno a cuatro dígitos hexadecimales; la herramienta no puede volver a escribirlo.</translation>
    </message>
    <message>
        <source>The unit&apos;s Destination ID &quot;%1&quot; is not an ID of one to four hex digits; the tool cannot write it back.</source>
        <translation>El ID destino «%1» del equipo no es un ID de uno a cuatro dígitos hexadecimales; la herramienta no puede volver a escribirlo.</translation>
    </message>
    <message numerus="yes">
        <source>The unit holds %n multicast IDs; the form shows the first %1, and Update Settings leaves the others on the unit.</source>
        <translation>
            <numerusform>El equipo tiene %n ID multicast; el formulario muestra los primeros %1, y «Escribir ajustes» deja los demás en el equipo.</numerusform>
            <numerusform>El equipo tiene %n ID multicast; el formulario muestra los primeros %1, y «Escribir ajustes» deja los demás en el equipo.</numerusform>
        </translation>
    </message>
    <message>
        <source>RUDI settings: %1 The unit is in Radio mode, so its Radio settings were written next: %2</source>
        <translation>Ajustes RUDI: %1 El equipo está en modo Radio, así que después se escribieron sus ajustes Radio: %2</translation>
    </message>
    <message>
        <source>Nothing was written: click Read Device first, so that the form holds the unit&apos;s settings.</source>
        <translation>No se escribió nada: pulse primero «Leer equipo» para que el formulario tenga los ajustes del equipo.</translation>
    </message>
    <message>
        <source>Nothing was written: the form was read from %1, but %2 is chosen now. Choose %1 again, or click Read Device to read the unit on %2.</source>
        <translation>No se escribió nada: el formulario se leyó de %1, pero ahora está elegido %2. Elija de nuevo %1 o pulse «Leer equipo» para leer el equipo en %2.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit was read in Radio mode, so the form holds no RUDI settings. Switch it to RUDI with Update TX Mode, then click Read Device and edit.</source>
        <translation>No se escribió nada: el equipo se leyó en modo Radio, así que el formulario no tiene ajustes RUDI. Páselo a RUDI con «Escribir modo TX», luego pulse «Leer equipo» y edite.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a channel that the form cannot show; set Channel to the value you want first.</source>
        <translation>No se escribió nada: el equipo tiene un canal que el formulario no puede mostrar; ajuste primero Canal al valor deseado.</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds a spreading factor that the form cannot show; set SF to the value you want first.</source>
        <translation>No se escribió nada: el equipo tiene un factor de ensanchamiento que el formulario no puede mostrar; ajuste primero SF al valor deseado.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se escribió nada: %1</translation>
    </message>
    <message>
        <source>Written, but not read back: the tool was closing.</source>
        <translation>Escrito, pero no releído: la herramienta se estaba cerrando.</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (enviado %2, el equipo tiene %3)</translation>
    </message>
    <message>
        <source>Written, but the unit did not take: %1.</source>
        <translation>Escrito, pero el equipo no lo aceptó: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1. Give this unit another local ID; Site Units… lists the two.</source>
        <translation>Escrito, pero no verificado: %1. Dé otro ID local a este equipo; «Site Units…» muestra los dos.</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings.</source>
        <translation>Escrito y verificado: el equipo ya tenía estos ajustes.</translation>
    </message>
    <message>
        <source>Written and verified: %1.</source>
        <translation>Escrito y verificado: %1.</translation>
    </message>
    <message>
        <source>Written, but not verified: the unit did not answer for %1 s after its reboot. Click Read Device to see what it holds.</source>
        <translation>Escrito, pero no verificado: el equipo no respondió durante %1 s tras su reinicio. Pulse «Leer equipo» para ver lo que tiene.</translation>
    </message>
    <message>
        <source>Written, but not verified: %1</source>
        <translation>Escrito, pero no verificado: %1</translation>
    </message>
    <message numerus="yes">
        <source>all %n commands were sent, but not the reboot</source>
        <translation>
            <numerusform>se envió el %n comando, pero no el reinicio</numerusform>
            <numerusform>se enviaron los %n comandos, pero no el reinicio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands were sent, the last &quot;%2&quot;</source>
        <translation>
            <numerusform>se envió %1 de %n comando, el último «%2»</numerusform>
            <numerusform>se enviaron %1 de %n comandos, el último «%2»</numerusform>
        </translation>
    </message>
    <message>
        <source>Written in part: %1; then: %2 Click Read Device to see what the unit holds.</source>
        <translation>Escrito en parte: %1; después: %2 Pulse «Leer equipo» para ver lo que tiene el equipo.</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 No se escribió nada.</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID.</source>
        <translation>Identidad no verificada: un equipo en modo Radio no informa de ID local.</translation>
    </message>
    <message>
        <source>Channel 0 was sent as 1: the unit has no channel 0.</source>
        <translation>El canal 0 se envió como 1: el equipo no tiene canal 0.</translation>
    </message>
    <message>
        <source>Nothing was written: choose RUDI or Radio as the transmission mode first.</source>
        <translation>No se escribió nada: elija primero RUDI o Radio como modo de transmisión.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Cannot write the record %1: %2</source>
        <translation>No se puede escribir el acta %1: %2</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk</source>
        <translation>la fila no se puede sincronizar con el disco</translation>
    </message>
    <message>
        <source>the row cannot be synced to disk: %1</source>
        <translation>la fila no se puede sincronizar con el disco: %1</translation>
    </message>
</context>
<context>
    <name>Registry</name>
    <message>
        <source>Cannot open the registry %1: %2</source>
        <translation>No se puede abrir el registro %1: %2</translation>
    </message>
    <message>
        <source>there is no registry file there (a new registry is made only when asked for)</source>
        <translation>allí no hay ningún archivo de registro (un registro nuevo solo se crea cuando se pide)</translation>
    </message>
    <message>
        <source>The registry %1 was used from a second thread; each thread takes a registry object of its own</source>
        <translation>El registro %1 se usó desde un segundo hilo; cada hilo usa un objeto de registro propio</translation>
    </message>
    <message>
        <source>this build of lora-config has no PostgreSQL support; give the path of an SQLite file instead</source>
        <translation>esta compilación de lora-config no admite PostgreSQL; indique en su lugar la ruta de un archivo SQLite</translation>
    </message>
    <message>
        <source>Qt&apos;s SQL driver %1 is not installed</source>
        <translation>el controlador SQL %1 de Qt no está instalado</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>it lies on a network file system (%1), where SQLite&apos;s file locks are not safe. Stations that share a registry share a PostgreSQL server: give its location (postgresql://host/database) instead</source>
        <translation>está en un sistema de archivos de red (%1), donde los bloqueos de archivo de SQLite no son seguros. Los puestos que comparten un registro comparten un servidor PostgreSQL: indique en su lugar su ubicación (postgresql://host/base)</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: reserved %3</source>
        <translation>El ID local %1 de la red %2 es de otro equipo: reservado %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: commissioned %3</source>
        <translation>El ID local %1 de la red %2 es de otro equipo: puesto en marcha %3</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID de red</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>first local ID</source>
        <translation>primer ID local</translation>
    </message>
    <message>
        <source>last local ID</source>
        <translation>último ID local</translation>
    </message>
    <message>
        <source>The step %1 is not 1 to 65535</source>
        <translation>El paso %1 no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3, which the unit on the line does not hold</source>
        <translation>La etiqueta %1 es de otro equipo: red %2, ID local %3, que el equipo conectado no tiene</translation>
    </message>
    <message>
        <source>No local ID of network %1 is free from %2 by %3 up to %4</source>
        <translation>Ningún ID local de la red %1 está libre desde %2 en pasos de %3 hasta %4</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open: someone released it while the unit was written. Check the network for duplicates</source>
        <translation>La reserva del ID local %1 en la red %2 ya no está abierta: alguien la liberó mientras se escribía el equipo. Compruebe si hay duplicados en la red</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: something went out to the unit, which may hold the ID now</source>
        <translation>El ID local %1 de la red %2 no se libera: algo se envió al equipo, que puede tener ya el ID</translation>
    </message>
    <message>
        <source>The reservation of local ID %1 in network %2 is no longer open</source>
        <translation>La reserva del ID local %1 en la red %2 ya no está abierta</translation>
    </message>
    <message>
        <source>No reservation of local ID %1 in network %2 is open</source>
        <translation>No hay ninguna reserva abierta del ID local %1 en la red %2</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: operation %3 since it was reserved says a unit may hold it</source>
        <translation>El ID local %1 de la red %2 no se libera: la operación %3 desde su reserva indica que un equipo puede tenerlo</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is not released: it was reserved %3 s ago at %4, and a write may take up to %5 s; it may still be going</source>
        <translation>El ID local %1 de la red %2 no se libera: se reservó hace %3 s en %4, y una escritura puede durar hasta %5 s; puede que siga en curso</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: %2</source>
        <translation>No se puede guardar la llamada en el diario del registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: its folder cannot be made</source>
        <translation>No se puede guardar la llamada en el diario del registro %1: no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>Cannot keep the call in the registry journal %1: another program holds it</source>
        <translation>No se puede guardar la llamada en el diario del registro %1: otro programa lo tiene abierto</translation>
    </message>
    <message>
        <source>another program holds the registry journal</source>
        <translation>otro programa tiene abierto el diario del registro</translation>
    </message>
    <message>
        <source>The plan of network %1 in the registry %2 holds a profile this version cannot read: %3</source>
        <translation>El plan de la red %1 en el registro %2 contiene un perfil que esta versión no puede leer: %3</translation>
    </message>
    <message>
        <source>A replacement needs the old unit&apos;s label and another, new one</source>
        <translation>Un reemplazo necesita la etiqueta del equipo antiguo y otra, nueva</translation>
    </message>
    <message>
        <source>The label %1 is no row of the plan of network %2</source>
        <translation>La etiqueta %1 no es ninguna fila del plan de la red %2</translation>
    </message>
    <message>
        <source>The label %1 is another row&apos;s of the plan of network %2 (row %3)</source>
        <translation>La etiqueta %1 es de otra fila del plan de la red %2 (fila %3)</translation>
    </message>
    <message>
        <source>The label %1 is another unit&apos;s: network %2, local ID %3</source>
        <translation>La etiqueta %1 es de otro equipo: red %2, ID local %3</translation>
    </message>
    <message>
        <source>Local ID %1 of network %2 is another unit&apos;s: %3</source>
        <translation>El ID local %1 de la red %2 es de otro equipo: %3</translation>
    </message>
    <message>
        <source>Nothing was copied: local ID %1 of network %2 is a unit&apos;s in the registry %3 already: %4</source>
        <translation>No se copió nada: el ID local %1 de la red %2 ya es de un equipo en el registro %3: %4</translation>
    </message>
    <message>
        <source>Nothing was copied: the registry %1 holds a plan of network %2 already</source>
        <translation>No se copió nada: el registro %1 ya contiene un plan de la red %2</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: a newer version of this tool made it (schema %2; this one knows %3)</source>
        <translation>No se puede abrir el registro %1: lo creó una versión más reciente de esta herramienta (esquema %2; esta conoce %3)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry (%2)</source>
        <translation>No se puede abrir el registro %1: no contiene ningún registro (%2)</translation>
    </message>
    <message>
        <source>Cannot open the registry %1: it holds no registry yet</source>
        <translation>No se puede abrir el registro %1: aún no contiene ningún registro</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>detenido a petición</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>sin respuesta en %1 s</translation>
    </message>
    <message>
        <source>nothing takes connections there</source>
        <translation>allí nada acepta conexiones</translation>
    </message>
    <message>
        <source>the registry did not answer in time; nothing was changed there</source>
        <translation>el registro no respondió a tiempo; no se cambió nada en él</translation>
    </message>
    <message>
        <source>stopped on request; nothing was changed there</source>
        <translation>detenido a petición; no se cambió nada en él</translation>
    </message>
    <message>
        <source>another station kept it locked</source>
        <translation>otro puesto lo mantuvo bloqueado</translation>
    </message>
    <message>
        <source>the file or its folder takes no writes</source>
        <translation>el archivo o su carpeta no admite escrituras</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>the file is not a registry</source>
        <translation>el archivo no es un registro</translation>
    </message>
    <message>
        <source>the server&apos;s disk is full</source>
        <translation>el disco del servidor está lleno</translation>
    </message>
    <message>
        <source>the database takes no writes from this user</source>
        <translation>la base de datos no admite escrituras de este usuario</translation>
    </message>
    <message>
        <source>the server refused the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>el servidor rechazó el inicio de sesión (la contraseña viene de ~/.pgpass o de un archivo de servicio)</translation>
    </message>
    <message>
        <source>the database does not exist</source>
        <translation>la base de datos no existe</translation>
    </message>
    <message>
        <source>no server answers</source>
        <translation>ningún servidor responde</translation>
    </message>
    <message>
        <source>the connection to the server failed</source>
        <translation>falló la conexión con el servidor</translation>
    </message>
    <message>
        <source>the server refused the connection: the database, the user or the login (the password comes from ~/.pgpass or a service file)</source>
        <translation>el servidor rechazó la conexión: la base de datos, el usuario o el inicio de sesión (la contraseña viene de ~/.pgpass o de un archivo de servicio)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: %3</source>
        <translation>No se puede %1 en el registro %2: %3</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not 1 to 4 hex digits</source>
        <translation>El %1 «%2» no tiene de 1 a 4 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Cannot %1 in the registry %2: other stations kept getting in the way (%3)</source>
        <translation>No se puede %1 en el registro %2: otros puestos se interpusieron una y otra vez (%3)</translation>
    </message>
</context>
<context>
    <name>RegistryLocation</name>
    <message>
        <source>The registry location holds a password, and the location is kept in the settings: put the password in the PostgreSQL password file (~/.pgpass) or a service file (PGSERVICE) instead</source>
        <translation>La ubicación del registro contiene una contraseña, y la ubicación se guarda en los ajustes: ponga la contraseña en el archivo de contraseñas de PostgreSQL (~/.pgpass) o en un archivo de servicio (PGSERVICE)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no &quot;=&quot;</source>
        <translation>«%1» en la ubicación del registro no tiene «=»</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location has no closing quote</source>
        <translation>El valor de «%1» en la ubicación del registro no tiene comilla de cierre</translation>
    </message>
    <message>
        <source>The registry location names more than one server</source>
        <translation>La ubicación del registro nombra más de un servidor</translation>
    </message>
    <message>
        <source>The server address in the registry location has no &quot;]&quot;</source>
        <translation>La dirección del servidor en la ubicación del registro no tiene «]»</translation>
    </message>
    <message>
        <source>The registry location&apos;s server is not host:port</source>
        <translation>El servidor de la ubicación del registro no tiene la forma host:puerto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the registry location has no value</source>
        <translation>«%1» en la ubicación del registro no tiene valor</translation>
    </message>
    <message>
        <source>The registry location has &quot;%1&quot;, which is not a keyword this tool passes to the PostgreSQL client</source>
        <translation>La ubicación del registro contiene «%1», que no es una palabra clave que esta herramienta pase al cliente PostgreSQL</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; in the registry location holds &quot;;&quot;</source>
        <translation>El valor de «%1» en la ubicación del registro contiene «;»</translation>
    </message>
    <message>
        <source>The registry location&apos;s server &quot;%1&quot; is not a host name, an address or a folder</source>
        <translation>El servidor «%1» de la ubicación del registro no es un nombre de host, una dirección ni una carpeta</translation>
    </message>
    <message>
        <source>The registry location&apos;s port &quot;%1&quot; is not a port number</source>
        <translation>El puerto «%1» de la ubicación del registro no es un número de puerto</translation>
    </message>
    <message>
        <source>The registry location&apos;s database name &quot;%1&quot; is not a name</source>
        <translation>El nombre de base de datos «%1» de la ubicación del registro no es un nombre</translation>
    </message>
    <message>
        <source>the local server</source>
        <translation>servidor local</translation>
    </message>
    <message>
        <source>(default)</source>
        <translation>(predeterminada)</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2</source>
        <translation>base de datos PostgreSQL %1 en %2</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3</source>
        <translation>base de datos PostgreSQL %1 en %2:%3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2 as %3</source>
        <translation>base de datos PostgreSQL %1 en %2 como %3</translation>
    </message>
    <message>
        <source>the PostgreSQL database %1 on %2:%3 as %4</source>
        <translation>base de datos PostgreSQL %1 en %2:%3 como %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a registry location: a PostgreSQL server is given as postgresql://user@host/database, a file by its path</source>
        <translation>«%1» no es una ubicación de registro: un servidor PostgreSQL se indica como postgresql://usuario@host/base, un archivo por su ruta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds the PostgreSQL keyword &quot;%2&quot; but is not a connection string (keyword=value pairs only)</source>
        <translation>«%1» contiene la palabra clave PostgreSQL «%2» pero no es una cadena de conexión (solo pares clave=valor)</translation>
    </message>
    <message>
        <source>--registry: no location given</source>
        <translation>--registry: no se indicó ninguna ubicación</translation>
    </message>
    <message>
        <source>the registry chosen in the window</source>
        <translation>el registro elegido en la ventana</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the registry location given (it holds a password)</source>
        <translation>la ubicación de registro indicada (contiene una contraseña)</translation>
    </message>
</context>
<context>
    <name>RegistryTask</name>
    <message>
        <source>reserve a local ID</source>
        <translation>reservar un ID local</translation>
    </message>
    <message>
        <source>look up a label</source>
        <translation>buscar una etiqueta</translation>
    </message>
    <message>
        <source>settle a local ID</source>
        <translation>asignar definitivamente un ID local</translation>
    </message>
    <message>
        <source>record a unit</source>
        <translation>registrar un equipo</translation>
    </message>
    <message>
        <source>commit a local ID</source>
        <translation>confirmar un ID local</translation>
    </message>
    <message>
        <source>release a local ID</source>
        <translation>liberar un ID local</translation>
    </message>
    <message>
        <source>release an open reservation</source>
        <translation>liberar una reserva abierta</translation>
    </message>
    <message>
        <source>check a fixed local ID</source>
        <translation>comprobar un ID local fijo</translation>
    </message>
    <message>
        <source>import the local-ID counters</source>
        <translation>importar los contadores de ID locales</translation>
    </message>
    <message>
        <source>record an operation</source>
        <translation>registrar una operación</translation>
    </message>
    <message>
        <source>read the operations</source>
        <translation>leer las operaciones</translation>
    </message>
    <message>
        <source>store the plan</source>
        <translation>guardar el plan</translation>
    </message>
    <message>
        <source>read the plan</source>
        <translation>leer el plan</translation>
    </message>
    <message>
        <source>list the replacements</source>
        <translation>listar los reemplazos</translation>
    </message>
    <message>
        <source>replace a unit</source>
        <translation>reemplazar un equipo</translation>
    </message>
    <message>
        <source>read for the copy</source>
        <translation>leer para la copia</translation>
    </message>
    <message>
        <source>copy into</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>look up a unit</source>
        <translation>buscar un equipo</translation>
    </message>
    <message>
        <source>check the registry</source>
        <translation>comprobar los datos</translation>
    </message>
    <message>
        <source>list the units</source>
        <translation>listar los equipos</translation>
    </message>
    <message>
        <source>list the networks</source>
        <translation>listar las redes</translation>
    </message>
    <message>
        <source>export the registry</source>
        <translation>exportar los datos</translation>
    </message>
    <message>
        <source>write</source>
        <translation>escribir</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The registry %1 holds no network yet</source>
        <translation>El registro %1 aún no contiene ninguna red</translation>
    </message>
    <message>
        <source>The registry %1 holds %2 networks; choose one: %3</source>
        <translation>El registro %1 contiene %2 redes; elija una: %3</translation>
    </message>
    <message>
        <source>The registry %1 has no network &quot;%2&quot;; it has: %3</source>
        <translation>El registro %1 no tiene ninguna red «%2»; tiene: %3</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Handover report</source>
        <translation>Informe de entrega</translation>
    </message>
    <message>
        <source>Handover report of network %1</source>
        <translation>Informe de entrega de la red %1</translation>
    </message>
    <message>
        <source>Units read or written since</source>
        <translation>Equipos leídos o escritos desde</translation>
    </message>
    <message>
        <source>First day of the report</source>
        <translation>Primer día del informe</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Writes the report as a PDF file to a file you choose</source>
        <translation>Escribe el informe como PDF en el archivo que elija</translation>
    </message>
    <message>
        <source>Save HTML…</source>
        <translation>Guardar HTML…</translation>
    </message>
    <message>
        <source>Writes the report as a web page to a file you choose</source>
        <translation>Escribe el informe como página web en el archivo que elija</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the dialog</source>
        <translation>Cierra el diálogo</translation>
    </message>
    <message>
        <source>Save the handover report as</source>
        <translation>Guardar el informe de entrega como</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Saved %1 (units: %2, verified: %3; fingerprint %4)</source>
        <translation>Guardado %1 (equipos: %2, verificados: %3; huella %4)</translation>
    </message>
</context>
<context>
    <name>RunFiles</name>
    <message>
        <source>--log %1 is %2: give the log a file of its own; nothing was done.</source>
        <translation>--log %1 es %2: dé al registro un archivo propio; no se hizo nada.</translation>
    </message>
    <message>
        <source>the profile %1</source>
        <translation>el perfil %1</translation>
    </message>
    <message>
        <source>a record file</source>
        <translation>un archivo de actas</translation>
    </message>
    <message>
        <source>the record file %1</source>
        <translation>el archivo de actas %1</translation>
    </message>
    <message>
        <source>%1; nothing was written to any unit.</source>
        <translation>%1; no se escribió nada en ningún equipo.</translation>
    </message>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>no se puede escribir el registro %1: %2</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Transmission Mode</source>
        <translation>Modo de transmisión</translation>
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
        <translation>ID de red</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destino</translation>
    </message>
    <message>
        <source>Multicast Destination IDs</source>
        <translation>ID destino multicast</translation>
    </message>
    <message>
        <source>transmission mode</source>
        <translation>modo de transmisión</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>spreading factor</source>
        <translation>factor de ensanchamiento</translation>
    </message>
    <message>
        <source>network ID</source>
        <translation>ID de red</translation>
    </message>
    <message>
        <source>local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>cast mode</source>
        <translation>difusión</translation>
    </message>
    <message>
        <source>destination ID</source>
        <translation>ID destino</translation>
    </message>
    <message>
        <source>multicast list</source>
        <translation>lista multicast</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destino multicast %1</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Site Units</source>
        <translation>Equipos del sitio</translation>
    </message>
    <message>
        <source>Site Units: network %1</source>
        <translation>Equipos del sitio: red %1</translation>
    </message>
    <message>
        <source>Registry</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>this computer&apos;s file; or postgresql://user@server/site for a shared one</source>
        <translation>archivo local; o postgresql://user@server/site si es compartido</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Uses the registry named in the field</source>
        <translation>Usa el registro indicado en el campo</translation>
    </message>
    <message>
        <source>New Registry…</source>
        <translation>Nuevo registro…</translation>
    </message>
    <message>
        <source>Makes a new, empty registry file and uses it</source>
        <translation>Crea un archivo de registro nuevo y vacío y lo usa</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>this computer&apos;s name</source>
        <translation>nombre de este ordenador</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>The network&apos;s units, today&apos;s first</source>
        <translation>Los equipos de la red, los de hoy primero</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Lists local IDs two units hold and reservations left open</source>
        <translation>Lista los ID locales que tienen dos equipos y las reservas abiertas</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Writes every read and write of the network to a CSV file</source>
        <translation>Escribe cada lectura y escritura de la red en un archivo CSV</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informe…</translation>
    </message>
    <message>
        <source>Makes the handover report of the network</source>
        <translation>Hace el informe de entrega de la red</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Cierra la lista</translation>
    </message>
    <message>
        <source>The profile names no network ID: open a profile that sets one, or Apply to a unit first.</source>
        <translation>El perfil no indica ID de red: abra un perfil que lo fije, o aplique primero a un equipo.</translation>
    </message>
    <message>
        <source>reserved, open</source>
        <translation>reservado, abierto</translation>
    </message>
    <message>
        <source>duplicate: %1</source>
        <translation>duplicado: %1</translation>
    </message>
    <message>
        <source>No unit of network %1 in the registry yet.</source>
        <translation>Aún no hay equipos de la red %1 en el registro.</translation>
    </message>
    <message numerus="yes">
        <source>%n units of network %1 in the registry %2.</source>
        <translation>
            <numerusform>%n equipo de la red %1 en el registro %2.</numerusform>
            <numerusform>%n equipos de la red %1 en el registro %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Ningún ID local lo tienen dos equipos, y no hay reservas abiertas.</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units: %2.</source>
        <translation>
            <numerusform>El ID local %1 lo tiene %n equipo: %2.</numerusform>
            <numerusform>El ID local %1 lo tienen %n equipos: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open of unknown age, at %2 (%3, port %4).</source>
        <translation>El ID local %1 está reservado y abierto desde hace un tiempo desconocido, en %2 (%3, puerto %4).</translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and open for %2 s by the registry&apos;s clock, at %3 (%4, port %5).</source>
        <translation>El ID local %1 está reservado y abierto desde hace %2 s según el reloj del registro, en %3 (%4, puerto %5).</translation>
    </message>
    <message>
        <source>operation %1 (%2 at %3, %4)</source>
        <translation>operación %1 (%2 en %3, %4)</translation>
    </message>
    <message>
        <source>A unit may hold it: %1. Read that unit.</source>
        <translation>Puede que un equipo lo tenga: %1. Lea ese equipo.</translation>
    </message>
    <message>
        <source>Its write may still be going.</source>
        <translation>Puede que su escritura siga en curso.</translation>
    </message>
    <message>
        <source>A run stopped during a write. Read the unit on that port to see whether it holds the ID.</source>
        <translation>Una ejecución se detuvo durante una escritura. Lea el equipo de ese puerto para ver si tiene el ID.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? Only if no unit holds it: a unit written in part may.</source>
        <translation>¿Liberar el ID local %1 de la red %2? Solo si ningún equipo lo tiene: un equipo a medio escribir puede tenerlo.</translation>
    </message>
    <message>
        <source>Release local ID %1 of network %2? The operations listed say a unit may hold it: only if you read that unit and it holds another ID.</source>
        <translation>¿Liberar el ID local %1 de la red %2? Las operaciones listadas indican que un equipo puede tenerlo: solo si leyó ese equipo y tiene otro ID.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>No exportado: %1</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <source>Now using the registry %1.</source>
        <translation>Ahora se usa el registro %1.</translation>
    </message>
    <message>
        <source>Made the registry %1; it is in use.</source>
        <translation>Registro %1 creado; está en uso.</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflicto</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leído</translation>
    </message>
</context>
<context>
    <name>SiteWrite</name>
    <message>
        <source>%1, reserved %2</source>
        <translation>%1, reservado el %2</translation>
    </message>
    <message>
        <source>%1, commissioned %2</source>
        <translation>%1, puesto en marcha el %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1, label %2</source>
        <translation>%1, etiqueta %2</translation>
    </message>
    <message>
        <source>%1 (registry %2)</source>
        <translation>%1 (registro %2)</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, which %3 holds too</source>
        <translation>el equipo tiene el ID local %1 de la red %2, que también tiene %3</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>la etiqueta dada ahora es %1, la del registro %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>sus otros ajustes difieren del perfil</translation>
    </message>
    <message>
        <source>the unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID</source>
        <translation>el equipo tiene el ID local %1 de la red %2, ya asignado: %3; %4, así que puede ser ese equipo o un segundo equipo con el mismo ID</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds local ID %2 of network %3, which is %4; this write is for %5. Another unit is on the adapter</source>
        <translation>Solo se escribió el modo: tras su reinicio, el equipo en %1 tiene el ID local %2 de la red %3, que es %4; esta escritura es para %5. Hay otro equipo en el adaptador</translation>
    </message>
    <message>
        <source>a unit with no label</source>
        <translation>un equipo sin etiqueta</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>la etiqueta %1</translation>
    </message>
</context>
<context>
    <name>StationSession</name>
    <message>
        <source>Cannot write the record %1: stopped on request while its row was being written; the record folder did not answer, and the row may be missing</source>
        <translation>No se puede escribir el acta %1: detenido a petición mientras se escribía su fila; la carpeta de actas no respondió, y puede que falte la fila</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>What the last operation did</source>
        <translation>Lo que hizo la última operación</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>✖ Error: </source>
        <translation>✖ Error: </translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Released local ID %1 of network %2 in the registry %3.</source>
        <translation>ID local %1 de la red %2 liberado en el registro %3.</translation>
    </message>
    <message>
        <source>%1: not in the registry yet: %2; kept in the journal, and sent on the next call to the registry</source>
        <translation>%1: aún no está en el registro: %2; guardado en el diario, y se envía en la próxima llamada al registro</translation>
    </message>
    <message>
        <source>%1: not in the registry: %2</source>
        <translation>%1: no está en el registro: %2</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>the location chosen in the window (Site Units)</source>
        <translation>la ubicación elegida en la ventana (Site Units)</translation>
    </message>
    <message>
        <source>%1. Correct %2, or make a new registry there with &apos;%3 registry init %4&apos;</source>
        <translation>%1. Corrija %2, o cree allí un registro nuevo con «%3 registry init %4»</translation>
    </message>
    <message>
        <source>%1 is a registry already; nothing was changed.</source>
        <translation>%1 ya es un registro; no se cambió nada.</translation>
    </message>
    <message>
        <source>Made the registry %1.</source>
        <translation>Registro %1 creado.</translation>
    </message>
    <message>
        <source>network %1 has no plan in the registry %2; see &apos;%3 plan import&apos;</source>
        <translation>la red %1 no tiene plan en el registro %2; vea «%3 plan import»</translation>
    </message>
    <message>
        <source>--replaces %1: network %2 has no plan; a replacement takes a planned unit&apos;s row</source>
        <translation>--replaces %1: la red %2 no tiene plan; una sustitución toma la fila de un equipo del plan</translation>
    </message>
    <message>
        <source>--if-done renumber: network %1 has a plan, and a planned unit&apos;s row gives its local ID</source>
        <translation>--if-done renumber: la red %1 tiene plan, y la fila de un equipo del plan da su ID local</translation>
    </message>
    <message numerus="yes">
        <source>the plan of network %1 has %n finding(s), the first %2; no unit of it is written until the plan is corrected (see &apos;%3 plan check --network %1&apos;)</source>
        <translation>
            <numerusform>el plan de la red %1 tiene %n hallazgo: %2; ningún equipo suyo se escribe hasta que se corrija el plan (vea «%3 plan check --network %1»)</numerusform>
            <numerusform>el plan de la red %1 tiene %n hallazgos, el primero: %2; ningún equipo suyo se escribe hasta que se corrija el plan (vea «%3 plan check --network %1»)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: the unit %1 (local ID %2 of network %3) is on %4; a unit still on the line is not replaced. Take it off, or write it by its own label</source>
        <translation>No se envió nada: el equipo %1 (ID local %2 de la red %3) está en %4; un equipo que sigue en la línea no se sustituye. Desconéctelo, o escríbalo con su propia etiqueta</translation>
    </message>
    <message>
        <source>Nothing was sent: %1</source>
        <translation>No se envió nada: %1</translation>
    </message>
    <message>
        <source>cannot write the output to stdout: %1</source>
        <translation>no se puede escribir la salida en stdout: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>--port %1 and --port %2 are one adapter (%3) with two labels, %4 and %5; give it once</source>
        <translation>--port %1 y --port %2 son un mismo adaptador (%3) con dos etiquetas, %4 y %5; indíquelo una sola vez</translation>
    </message>
    <message>
        <source>--port %1 is the adapter of --port %2 (%3): used once, as %2</source>
        <translation>--port %1 es el adaptador de --port %2 (%3): se usa una vez, como %2</translation>
    </message>
    <message>
        <source>stopping: every unit is told to leave command mode and its port is closed…</source>
        <translation>deteniendo: se indica a cada equipo que salga del modo de comandos y se cierra su puerto…</translation>
    </message>
    <message numerus="yes">
        <source>local ID %1 cannot be given to %n units at once; give one port, or a counter rule in a profile</source>
        <translation>
            <numerusform>el ID local %1 no puede darse a %n equipo a la vez; indique un solo puerto, o una regla de contador en un perfil</numerusform>
            <numerusform>el ID local %1 no puede darse a %n equipos a la vez; indique un solo puerto, o una regla de contador en un perfil</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 names no network ID: a plan&apos;s network is its profile&apos;s</source>
        <translation>%1 no indica ID de red: la red de un plan es la de su perfil</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too large for a plan</source>
        <translation>demasiado grande para un plan</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n row(s) refused</source>
        <translation>
            <numerusform>no se importó nada: %n fila rechazada</numerusform>
            <numerusform>no se importó nada: %n filas rechazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>The new plan of network %1 changes:</source>
        <translation>El nuevo plan de la red %1 cambia:</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: run again with --yes to take the %n change(s)</source>
        <translation>
            <numerusform>no se importó nada: vuelva a ejecutar con --yes para aceptar el %n cambio</numerusform>
            <numerusform>no se importó nada: vuelva a ejecutar con --yes para aceptar los %n cambios</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the plan of network %1: %2, into the registry %3.</source>
        <translation>Plan de la red %1 importado: %2, en el registro %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n equipo</numerusform>
            <numerusform>%n equipos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied %1, %2, %3 and %4 from %5 into %6.</source>
        <translation>Se copiaron %1, %2, %3 y %4 de %5 a %6.</translation>
    </message>
    <message numerus="yes">
        <source>%n network(s)</source>
        <translation>
            <numerusform>%n red</numerusform>
            <numerusform>%n redes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n operation(s)</source>
        <translation>
            <numerusform>%n operación</numerusform>
            <numerusform>%n operaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plan row(s)</source>
        <translation>
            <numerusform>%n fila de plan</numerusform>
            <numerusform>%n filas de plan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transcript</name>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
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
        <translation>nada</translation>
    </message>
    <message>
        <source>Written and verified: the unit already held these settings</source>
        <translation>Escrito y verificado: el equipo ya tenía estos ajustes</translation>
    </message>
    <message>
        <source>Nothing differs: nothing written</source>
        <translation>Nada difiere: no se escribió nada</translation>
    </message>
    <message>
        <source>Written and verified: %1</source>
        <translation>Escrito y verificado: %1</translation>
    </message>
    <message>
        <source>%1 (sent %2, the unit holds %3)</source>
        <translation>%1 (enviado %2, el equipo tiene %3)</translation>
    </message>
    <message>
        <source>%1 (not applied: the unit is in Radio mode)</source>
        <translation>%1 (no aplicado: el equipo está en modo Radio)</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>No aceptado: %1</translation>
    </message>
    <message>
        <source>Not taken: %1; not sent: %2</source>
        <translation>No aceptado: %1; no enviado: %2</translation>
    </message>
    <message>
        <source>Written, not verified: %1</source>
        <translation>Escrito, no verificado: %1</translation>
    </message>
    <message>
        <source>the unit was not read back</source>
        <translation>el equipo no se releyó</translation>
    </message>
    <message>
        <source>Failed, nothing written: %1</source>
        <translation>Fallido, no se escribió nada: %1</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Serial connection</source>
        <translation>Conexión serie</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>LoRa Transmission Mode</source>
        <translation>Modo de transmisión LoRa</translation>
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
        <translation>ID de red</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Destination ID</source>
        <translation>ID destino</translation>
    </message>
    <message>
        <source>Cast Mode</source>
        <translation>Difusión</translation>
    </message>
    <message>
        <source>Multicast Destination ID %1</source>
        <translation>ID destino multicast %1</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s settings on the chosen port into the form (F5, Alt+R)</source>
        <translation>Lee los ajustes del equipo en el puerto elegido y los pasa al formulario (F5, Alt+R)</translation>
    </message>
    <message>
        <source>Writes the transmission mode to the unit, reboots it and reads it back (Alt+T)</source>
        <translation>Escribe el modo de transmisión en el equipo, lo reinicia y lo relee (Alt+T)</translation>
    </message>
    <message>
        <source>Lists the serial ports again, after an adapter was plugged in (Alt+C)</source>
        <translation>Vuelve a buscar los puertos serie, tras conectar un adaptador (Alt+C)</translation>
    </message>
    <message>
        <source>Writes the settings of the form to the unit, reboots it and reads it back (Alt+U)</source>
        <translation>Escribe los ajustes del formulario en el equipo, lo reinicia y los relee (Alt+U)</translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message>
        <source>%1 can only be set on a unit in RUDI mode, and this write leaves the unit in Radio mode</source>
        <translation>%1 solo se puede ajustar en un equipo en modo RUDI, y esta escritura deja el equipo en modo Radio</translation>
    </message>
    <message>
        <source>Only the mode was written: after its reboot the unit on %1 holds %2 %3, but the unit read before held %4. Another unit is on the adapter</source>
        <translation>Solo se escribió el modo: tras su reinicio el equipo en %1 tiene %2 %3, pero el equipo leído antes tenía %4. Hay otro equipo en el adaptador</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>List the serial ports: name, description, maker, USB vendor and product ID, serial number.</source>
        <translation>Listar los puertos serie: nombre, descripción, fabricante, ID USB de fabricante y de producto, número de serie.</translation>
    </message>
    <message>
        <source>Read the unit&apos;s settings. Nothing is written.</source>
        <translation>Leer los ajustes del equipo. No se escribe nada.</translation>
    </message>
    <message>
        <source>Write the named settings only, as apply does with a profile that holds just those.</source>
        <translation>Escribir solo los ajustes indicados, como apply con un perfil que solo contenga esos.</translation>
    </message>
    <message>
        <source>List local IDs that two units of a network hold, and reservations left open, from the unit registry.</source>
        <translation>Listar los ID locales que tienen dos equipos de una red, y las reservas que quedaron abiertas, según el registro de equipos.</translation>
    </message>
    <message>
        <source>Every read and write in the unit registry as CSV (UTF-8), for a spreadsheet.</source>
        <translation>Cada lectura y escritura del registro de equipos en CSV (UTF-8), para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Give back a local ID whose reservation a stopped run left open, once you know that no unit holds it. Refused while a run may still be writing it, or while an operation says a unit may hold it, unless --force names every such operation with --evidence.</source>
        <translation>Liberar un ID local cuya reserva dejó abierta una ejecución detenida, una vez seguro de que ningún equipo lo tiene. Se rechaza mientras una ejecución aún pueda escribirlo, o mientras una operación indique que un equipo puede tenerlo, salvo que --force nombre cada una de esas operaciones con --evidence.</translation>
    </message>
    <message>
        <source>The handover report of a network from the unit registry: every unit read or written since a day, as found and as left, with totals.</source>
        <translation>El informe de entrega de una red según el registro de equipos: cada equipo leído o escrito desde un día, tal como se encontró y como se dejó, con totales.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [OPTIONS]

Reads and configures LoRa radio units over USB serial adapters, one or many at once.

Commands:
</source>
        <translation>Uso: %1 ORDEN [OPCIONES]

Lee y configura equipos de radio LoRa mediante adaptadores USB-serie, uno o varios a la vez.

Órdenes:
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
Opciones comunes:
  --port P      el puerto serie (repítalo para varios equipos a la vez)
  --baud B      1200, 2400, 4800 o 9600 (por defecto 9600)
  --json        un documento JSON en stdout en lugar de tablas
  --quiet       sin progreso en stderr
  --log FILE    añadir la comunicación a FILE, con fecha y una cabecera por
                ejecución
  --registry L  el registro de equipos: un archivo SQLite, o un servidor
                PostgreSQL como postgresql://user@host/db o
                &apos;host=... dbname=...&apos;
                (por defecto: $LORA_CONFIG_REGISTRY, si no la elección de la
                ventana, si no el archivo de la carpeta de datos); el archivo
                debe existir: vea &apos;registry init&apos;
  --operator N  el nombre que se anota con cada lectura y escritura (por
                defecto: el usuario)
  --station N   el nombre de este puesto en el registro (por defecto: el
                nombre del equipo)
  --lang L      de, fr, es, it, pl o en (por defecto: el idioma del sistema)
  -h, --help    ayuda de la herramienta o de una orden
  -v, --version la versión

&apos;%1 ORDEN --help&apos; muestra las opciones de una orden.

</translation>
    </message>
    <message>
        <source>Run &apos;%1 --help&apos; for usage.</source>
        <translation>Ejecute &apos;%1 --help&apos; para ver el uso.</translation>
    </message>
    <message>
        <source>Run &apos;%1 %2 --help&apos; for usage.</source>
        <translation>Ejecute &apos;%1 %2 --help&apos; para ver el uso.</translation>
    </message>
    <message>
        <source>--lang needs de, fr, es, it, pl or en</source>
        <translation>--lang necesita de, fr, es, it, pl o en</translation>
    </message>
    <message>
        <source>--lang %1: use de, fr, es, it, pl or en</source>
        <translation>--lang %1: use de, fr, es, it, pl o en</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se dio ninguna orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give a command before the options</source>
        <translation>indique la orden antes de las opciones</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>The serial port; repeat it for several units at once.</source>
        <translation>El puerto serie; repítalo para varios equipos a la vez.</translation>
    </message>
    <message>
        <source>The serial port.</source>
        <translation>El puerto serie.</translation>
    </message>
    <message>
        <source>1200, 2400, 4800 or 9600 (default 9600).</source>
        <translation>1200, 2400, 4800 o 9600 (por defecto 9600).</translation>
    </message>
    <message>
        <source>The language of the messages: de, fr, es, it, pl or en (default: the system&apos;s). JSON, records and the registry stay in English.</source>
        <translation>El idioma de los mensajes: de, fr, es, it, pl o en (por defecto: el del sistema). El JSON, las actas y el registro siguen en inglés.</translation>
    </message>
    <message>
        <source>One JSON document on stdout.</source>
        <translation>Un documento JSON en stdout.</translation>
    </message>
    <message>
        <source>No progress on stderr.</source>
        <translation>Sin progreso en stderr.</translation>
    </message>
    <message>
        <source>Add the whole conversation to the end of FILE, each line with its date, time and direction, between a heading and the run&apos;s outcome.</source>
        <translation>Añadir toda la comunicación al final de FILE, cada línea con su fecha, hora y sentido, entre una cabecera y el resultado de la ejecución.</translation>
    </message>
    <message>
        <source>The unit registry: an SQLite file that exists, a postgresql:// URL or a libpq connection string (default: $%1, else the window&apos;s choice, else the file in the data folder). No password: the server&apos;s password file holds it.</source>
        <translation>El registro de equipos: un archivo SQLite existente, una URL postgresql:// o una cadena de conexión libpq (por defecto: $%1, si no la elección de la ventana, si no el archivo de la carpeta de datos). Sin contraseña: la guarda el archivo de contraseñas del servidor.</translation>
    </message>
    <message>
        <source>The name recorded with every read and write (default: the login name).</source>
        <translation>El nombre que se anota con cada lectura y escritura (por defecto: el usuario).</translation>
    </message>
    <message>
        <source>This station&apos;s name, recorded with every reservation, read and write (default: the host name); two stations on one computer take two.</source>
        <translation>El nombre de este puesto, anotado con cada reserva, lectura y escritura (por defecto: el nombre del equipo); dos puestos en un ordenador llevan dos.</translation>
    </message>
    <message>
        <source>The label on the unit (its serial number, say), recorded with it; PORT=LABEL with several ports.</source>
        <translation>La etiqueta del equipo (su número de serie, por ejemplo), anotada con él; PORT=LABEL con varios puertos.</translation>
    </message>
    <message>
        <source>The local ID.</source>
        <translation>El ID local.</translation>
    </message>
    <message>
        <source>Release a reservation younger than the longest write, or one that operations say a unit may hold (each named with --evidence).</source>
        <translation>Liberar una reserva más reciente que la escritura más larga, o una que según unas operaciones puede tener un equipo (cada una nombrada con --evidence).</translation>
    </message>
    <message>
        <source>An operation that &apos;check&apos; lists for the reservation, looked at and found to leave no unit holding the ID. Once per operation.</source>
        <translation>Una operación que &apos;check&apos; lista para la reserva, revisada y que no deja ningún equipo con el ID. Una vez por operación.</translation>
    </message>
    <message>
        <source>Write to FILE instead of stdout.</source>
        <translation>Escribir en FILE en lugar de stdout.</translation>
    </message>
    <message>
        <source>The network&apos;s ID or name (default: the registry&apos;s only network).</source>
        <translation>El ID o el nombre de la red (por defecto: la única red del registro).</translation>
    </message>
    <message>
        <source>The first day, YYYY-MM-DD, from midnight local time (default: today).</source>
        <translation>El primer día, YYYY-MM-DD, desde medianoche hora local (por defecto: hoy).</translation>
    </message>
    <message>
        <source>The last moment, as a report prints it (default: now).</source>
        <translation>El último momento, tal como lo imprime un informe (por defecto: ahora).</translation>
    </message>
    <message>
        <source>Write the report as an HTML page.</source>
        <translation>Escribir el informe como página HTML.</translation>
    </message>
    <message>
        <source>Write the report as a PDF file (A4).</source>
        <translation>Escribir el informe como archivo PDF (A4).</translation>
    </message>
    <message>
        <source>The profile file (JSON).</source>
        <translation>El archivo de perfil (JSON).</translation>
    </message>
    <message>
        <source>The settings to write.</source>
        <translation>Los ajustes que escribir.</translation>
    </message>
    <message>
        <source>A new SQLite file&apos;s path, or a PostgreSQL database as --registry takes it elsewhere.</source>
        <translation>La ruta de un archivo SQLite nuevo, o una base de datos PostgreSQL como la toma --registry en otras órdenes.</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Uso: %1 %2</translation>
    </message>
    <message>
        <source>--port needs a port name</source>
        <translation>--port necesita un nombre de puerto</translation>
    </message>
    <message>
        <source>no --port given</source>
        <translation>no se dio ningún --port</translation>
    </message>
    <message>
        <source>--baud %1: use 1200, 2400, 4800 or 9600</source>
        <translation>--baud %1: use 1200, 2400, 4800 o 9600</translation>
    </message>
    <message>
        <source>--station needs a name</source>
        <translation>--station necesita un nombre</translation>
    </message>
    <message>
        <source>--label %1: with several ports, give PORT=LABEL for one of the --port names</source>
        <translation>--label %1: con varios puertos, indique PORT=LABEL para uno de los nombres de --port</translation>
    </message>
    <message>
        <source>two labels for %1</source>
        <translation>dos etiquetas para %1</translation>
    </message>
    <message>
        <source>--if-done %1: use keep or renumber</source>
        <translation>--if-done %1: use keep o renumber</translation>
    </message>
    <message>
        <source>release needs --network and --local</source>
        <translation>release necesita --network y --local</translation>
    </message>
    <message>
        <source>--evidence %1: give an operation&apos;s number as &apos;check&apos; lists it</source>
        <translation>--evidence %1: indique el número de una operación tal como lo lista &apos;check&apos;</translation>
    </message>
    <message>
        <source>--evidence goes with --force</source>
        <translation>--evidence va con --force</translation>
    </message>
    <message>
        <source>--since %1: give a day as YYYY-MM-DD</source>
        <translation>--since %1: indique un día como YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--until %1: give a time as YYYY-MM-DDTHH:MM:SS+HH:MM</source>
        <translation>--until %1: indique una hora como YYYY-MM-DDTHH:MM:SS+HH:MM</translation>
    </message>
    <message>
        <source>--html needs a file name</source>
        <translation>--html necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no profile given</source>
        <translation>no se dio ningún perfil</translation>
    </message>
    <message>
        <source>one profile only, not &quot;%1&quot;</source>
        <translation>un solo perfil, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no KEY=VALUE given</source>
        <translation>no se dio ningún KEY=VALUE</translation>
    </message>
    <message>
        <source>%1: cannot write the output to stdout
</source>
        <translation>%1: no se puede escribir la salida en stdout
</translation>
    </message>
    <message>
        <source>Read the unit and show what differs from the profile (from its row, when the network has a plan). Nothing is written.</source>
        <translation>Leer el equipo y mostrar lo que difiere del perfil (de su fila del plan, cuando la red tiene un plan). No se escribe nada.</translation>
    </message>
    <message>
        <source>Write what differs from the profile, reboot, read back and verify, on every port at once; one record row per port. A counter rule takes each unit&apos;s local ID from the unit registry; when the network has a plan, each unit gets its label&apos;s row.</source>
        <translation>Escribir lo que difiere del perfil, reiniciar, releer y verificar, en todos los puertos a la vez; una fila del acta por puerto. Una regla de contador toma el ID local de cada equipo del registro de equipos; cuando la red tiene un plan, cada equipo recibe la fila del plan de su etiqueta.</translation>
    </message>
    <message>
        <source>Make a new, empty unit registry at LOCATION (an SQLite file, or the tables in a PostgreSQL database), or add everything one registry holds to another (a laptop&apos;s file to the site&apos;s server).</source>
        <translation>Crear un registro de equipos nuevo y vacío en LOCATION (un archivo SQLite, o las tablas de una base de datos PostgreSQL), o añadir todo lo que contiene un registro a otro (el archivo de un portátil al servidor de la instalación).</translation>
    </message>
    <message>
        <source>The network&apos;s site plan: import a CSV file of its units, write it back, check it as a whole, or show its progress.</source>
        <translation>El plan de implantación de la red: importar un archivo CSV de sus equipos, volver a escribirlo en un archivo, comprobarlo en conjunto o mostrar su avance.</translation>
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
        <translation>Estado de salida (con varios puertos, el peor: 5, 1, 7, 6, 9, 8, 4, 3, 0):
  0  cada equipo se leyó, o se escribió y verificó; check: nada encontrado
  1  un equipo no aceptó un ajuste, o no pudo verificarse tras una escritura;
     check: un ID local que tienen dos equipos, o una reserva abierta;
     plan check y plan import: el plan presenta anomalías
  2  uso incorrecto, un perfil o un ajuste erróneo, un acta que no puede
     escribirse, un archivo --log que es el perfil o un acta o no puede abrirse,
     o una ubicación de registro que no lo es; no se hizo nada; en report, una
     red que el registro no tiene; en report y export, una salida que no es un
     archivo normal (una FIFO, un dispositivo, una carpeta); en plan import, una
     fila rechazada (&quot;row N: ...&quot;) o un cambio sin --yes; en apply, una red cuyo
     plan presenta anomalías
  3  no se pudo abrir un puerto
  4  un equipo no respondió, no pudo leerse (modo desconocido, respuesta
     ilegible, un equipo que no deja de enviar), o no es el equipo leído; no
     se le escribió nada
  5  interrumpido (Ctrl+C, SIGTERM, SIGHUP) antes del final, incluso al
     escribir una fila del acta; el informe dice hasta dónde llegó cada equipo
  6  no pudo escribirse la fila del acta de un equipo, su fila en el registro
     o el archivo --log; el informe dice qué pasó con cada equipo; en report
     y export, el archivo de salida; en toda orden, stdout (disco lleno,
     tubería cerrada). Una fila de registro que espera en el diario
     (&quot;registryPending&quot;) se envía en la siguiente llamada a ese registro
  7  se perdió un puerto a mitad (adaptador desconectado); un equipo que se
     estaba escribiendo puede quedar a medias: el informe dice hasta dónde
     llegó cada escritura
  8  no pudo usarse el registro de equipos (inalcanzable, sin escritura, sin
     respuesta a tiempo, sin archivo de registro en la ubicación); no se
     escribió nada en el equipo
  9  el registro rechazó el equipo: su ID local es de otro equipo, o ya se puso
     en marcha antes y puede ser otro equipo (vea --if-done), un contador se
     agotó, la etiqueta no está en el plan de la red, o se rechaza una
     sustitución; no se le escribió nada; en registry copy, un par
     (red, ID local) que el registro de destino ya asigna
</translation>
    </message>
    <message>
        <source>The label of a failed unit of the plan that this one (--label) replaces: it takes the old unit&apos;s row and local ID, and the old unit is retired. Other --port units are only read, to see that the old one is not among them.</source>
        <translation>La etiqueta de un equipo averiado del plan al que este (--label) sustituye: toma la fila del plan y el ID local del equipo antiguo, y el antiguo se da de baja. Los equipos de los demás --port solo se leen, para comprobar que el antiguo no está entre ellos.</translation>
    </message>
    <message>
        <source>The profile that gives the plan&apos;s network ID and shared settings.</source>
        <translation>El perfil que da el ID de red y los ajustes comunes del plan.</translation>
    </message>
    <message>
        <source>Take the changes a new import makes to the plan.</source>
        <translation>Aceptar los cambios que una nueva importación hace en el plan.</translation>
    </message>
    <message>
        <source>import, export, check or status.</source>
        <translation>import, export, check o status.</translation>
    </message>
    <message>
        <source>import: the plan&apos;s CSV file.</source>
        <translation>import: el archivo CSV del plan.</translation>
    </message>
    <message>
        <source>Make a registry, or copy one into another.</source>
        <translation>Crear un registro, o copiar uno en otro.</translation>
    </message>
    <message>
        <source>--replaces needs the old unit&apos;s label</source>
        <translation>--replaces necesita la etiqueta del equipo antiguo</translation>
    </message>
    <message>
        <source>give &apos;registry init LOCATION&apos; or &apos;registry copy FROM TO&apos;</source>
        <translation>indique &apos;registry init LOCATION&apos; o &apos;registry copy FROM TO&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; or &apos;plan status&apos;</source>
        <translation>indique &apos;plan import&apos;, &apos;plan export&apos;, &apos;plan check&apos; o &apos;plan status&apos;</translation>
    </message>
    <message>
        <source>give &apos;plan import FILE --profile PROFILE&apos;</source>
        <translation>indique &apos;plan import FILE --profile PROFILE&apos;</translation>
    </message>
    <message>
        <source>plan import needs --profile</source>
        <translation>plan import necesita --profile</translation>
    </message>
    <message>
        <source>plan %1 needs --network</source>
        <translation>plan %1 necesita --network</translation>
    </message>
    <message>
        <source>--profile and --yes go with plan import</source>
        <translation>--profile y --yes van con plan import</translation>
    </message>
    <message>
        <source>--output goes with plan export</source>
        <translation>--output va con plan export</translation>
    </message>
    <message>
        <source>--replaces goes with one --label: the new unit&apos;s</source>
        <translation>--replaces va con un solo --label: el del equipo nuevo</translation>
    </message>
    <message>
        <source>--replaces gives the new unit the old unit&apos;s ID; --if-done renumber cannot go with it</source>
        <translation>--replaces da al equipo nuevo el ID del antiguo; --if-done renumber no puede ir con él</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflicto</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>no verificado</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>nada necesario</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>solo leído</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se escribió nada: %1</translation>
    </message>
    <message>
        <source>Run &apos;lora-config-cli read --port %1&apos; to see what it holds.</source>
        <translation>Ejecute &apos;lora-config-cli read --port %1&apos; para ver lo que contiene.</translation>
    </message>
    <message>
        <source>Every setting went out, but the unit was not read back.</source>
        <translation>Se enviaron todos los ajustes, pero el equipo no se releyó.</translation>
    </message>
    <message>
        <source>The unit is half-written: its mode was changed, its other settings were not.</source>
        <translation>El equipo está a medio escribir: se cambió su modo, sus otros ajustes no.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out after the mode change.</source>
        <translation>El equipo está a medio escribir: se enviaron %1 de %2 comandos de ajuste tras el cambio de modo.</translation>
    </message>
    <message>
        <source>The unit is half-written: %1 of %2 setting commands went out.</source>
        <translation>El equipo está a medio escribir: se enviaron %1 de %2 comandos de ajuste.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>not compared</source>
        <translation>no comparado</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <source>Already commissioned as %1</source>
        <translation>Ya puesto en marcha como %1</translation>
    </message>
    <message>
        <source>Kept its local ID: already commissioned as %1</source>
        <translation>Conserva su ID local: ya puesto en marcha como %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1</source>
        <translation>ID local del registro: %1</translation>
    </message>
    <message>
        <source>Local ID from the registry: %1 (sent, not read back)</source>
        <translation>ID local del registro: %1 (enviado, no releído)</translation>
    </message>
    <message>
        <source>CONFLICT: local ID %1 of network %2 is held by another unit as well: %3. Give this unit another local ID; &apos;lora-config-cli check&apos; lists the two</source>
        <translation>CONFLICTO: el ID local %1 de la red %2 lo tiene también otro equipo: %3. Dé otro ID local a este equipo; &apos;lora-config-cli check&apos; lista los dos</translation>
    </message>
    <message>
        <source>Identity not checked: a unit in Radio mode reports no local ID, and holds none in the registry</source>
        <translation>Identidad no verificada: un equipo en modo Radio no informa ID local y no tiene ninguno en el registro</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Releído</translation>
    </message>
    <message>
        <source>already held</source>
        <translation>ya presente</translation>
    </message>
    <message>
        <source>NOT SENT</source>
        <translation>NO ENVIADO</translation>
    </message>
    <message>
        <source>sent, not read back</source>
        <translation>enviado, no releído</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>aceptado</translation>
    </message>
    <message>
        <source>NOT TAKEN</source>
        <translation>NO ACEPTADO</translation>
    </message>
    <message>
        <source>No serial ports found.</source>
        <translation>No se encontró ningún puerto serie.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricante</translation>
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
        <translation>N.º serie</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>nothing differs</source>
        <translation>nada difiere</translation>
    </message>
    <message>
        <source>1 setting differs</source>
        <translation>1 ajuste difiere</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ</source>
        <translation>
            <numerusform>%n ajuste difiere</numerusform>
            <numerusform>%n ajustes difieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Acta: %1</translation>
    </message>
    <message>
        <source>Registry: %1; kept in the journal, sent on the next call to the registry</source>
        <translation>Registro: %1; guardado en el diario, se envía en la próxima llamada al registro</translation>
    </message>
    <message>
        <source>Registry: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>No local ID is held by two units, and no reservation is open.</source>
        <translation>Ningún ID local lo tienen dos equipos, y no hay ninguna reserva abierta.</translation>
    </message>
    <message numerus="yes">
        <source>Network %1: local ID %2 is held by %n units:</source>
        <translation>
            <numerusform>Red %1: el ID local %2 lo tiene %n equipo:</numerusform>
            <numerusform>Red %1: el ID local %2 lo tienen %n equipos:</numerusform>
        </translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, of unknown age, at station %3 (%4, port %5).</source>
        <translation>Red %1: el ID local %2 está reservado, desde hace un tiempo desconocido, en el puesto %3 (%4, puerto %5).</translation>
    </message>
    <message>
        <source>Network %1: local ID %2 is reserved, %3 s ago by the registry&apos;s clock, at station %4 (%5, port %6).</source>
        <translation>Red %1: el ID local %2 está reservado, hace %3 s según el reloj del registro, en el puesto %4 (%5, puerto %6).</translation>
    </message>
    <message>
        <source>Evidence: operation %1, %2 at %3 on %4: %5</source>
        <translation>Prueba: operación %1, %2 en %3 el %4: %5</translation>
    </message>
    <message>
        <source>Left open by a run that did not end; nothing since says a unit holds it. Once you know none does: lora-config-cli release --network %1 --local %2</source>
        <translation>Dejado abierto por una ejecución que no terminó; nada desde entonces indica que un equipo lo tenga. Cuando sepa que ninguno lo tiene: lora-config-cli release --network %1 --local %2</translation>
    </message>
    <message>
        <source>A unit may hold it: read the unit these operations name. Only when none holds it: lora-config-cli release --network %1 --local %2 --force %3</source>
        <translation>Un equipo puede tenerlo: lea el equipo que nombran estas operaciones. Solo si ninguno lo tiene: lora-config-cli release --network %1 --local %2 --force %3</translation>
    </message>
    <message>
        <source>Its write may still be going (a write takes up to %1 s): do not release it yet.</source>
        <translation>Su escritura puede seguir en curso (una escritura dura hasta %1 s): no lo libere todavía.</translation>
    </message>
    <message>
        <source>Network %1, %2 to %3</source>
        <translation>Red %1, de %2 a %3</translation>
    </message>
    <message>
        <source>Network %1 (%2), %3 to %4</source>
        <translation>Red %1 (%2), de %3 a %4</translation>
    </message>
    <message>
        <source>Units %1: %2 verified, %3 not verified or written in part, %4 failed, %5 nothing needed, %6 read only</source>
        <translation>Equipos %1: verificados %2, sin verificar o escritos en parte %3, fallidos %4, sin nada necesario %5, solo leídos %6</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit</source>
        <translation>
            <numerusform>%n intento no envió nada a ningún equipo</numerusform>
            <numerusform>%n intentos no enviaron nada a ningún equipo</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>duplicate ID</source>
        <translation>ID duplicado</translation>
    </message>
    <message>
        <source>reservation open</source>
        <translation>reserva abierta</translation>
    </message>
    <message numerus="yes">
        <source>Local ID %1 is held by %n units</source>
        <translation>
            <numerusform>El ID local %1 lo tiene %n equipo</numerusform>
            <numerusform>El ID local %1 lo tienen %n equipos</numerusform>
        </translation>
    </message>
    <message>
        <source>Local ID %1 is reserved and the write did not end (%2, %3)</source>
        <translation>El ID local %1 está reservado y la escritura no terminó (%2, %3)</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Huella %1</translation>
    </message>
    <message>
        <source>Check: %1</source>
        <translation>Comprobar: %1</translation>
    </message>
    <message>
        <source>%1: waiting</source>
        <translation>%1: en espera</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1: plug the adapter in again and run &apos;lora-config-cli ports&apos; to see the ports.</source>
        <translation>%1: vuelva a conectar el adaptador y ejecute &apos;lora-config-cli ports&apos; para ver los puertos.</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then run the command again.</source>
        <translation>%1: apague y vuelva a encender el equipo, luego ejecute de nuevo el comando.</translation>
    </message>
    <message>
        <source>%1; run the command again.</source>
        <translation>%1; ejecute de nuevo el comando.</translation>
    </message>
    <message>
        <source>%1: run the command again.</source>
        <translation>%1: ejecute de nuevo el comando.</translation>
    </message>
    <message>
        <source>%1. If it is that unit, run the command again with &apos;--if-done keep&apos;; if it is a second unit, with &apos;--if-done renumber&apos; to give it a new local ID.</source>
        <translation>%1. Si es ese equipo, ejecute de nuevo el comando con &apos;--if-done keep&apos;; si es un segundo equipo, con &apos;--if-done renumber&apos; para darle un nuevo ID local.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again and give it with &apos;--label&apos;.</source>
        <translation>%1. Escanee de nuevo la etiqueta de este equipo e indíquela con &apos;--label&apos;.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; &apos;lora-config-cli check&apos; shows the unit that holds it.</source>
        <translation>%1. Dé a este equipo otro ID local o ID de red; &apos;lora-config-cli check&apos; muestra el equipo que lo tiene.</translation>
    </message>
    <message>
        <source>Failed: not in the plan</source>
        <translation>Fallido: no está en el plan</translation>
    </message>
    <message>
        <source>Failed: not recorded</source>
        <translation>Fallido: sin acta</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Hecho: %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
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
        <translation>No se puede escribir %1 %2: %3</translation>
    </message>
    <message>
        <source>the page</source>
        <translation>la página</translation>
    </message>
    <message>
        <source>the PDF</source>
        <translation>el PDF</translation>
    </message>
    <message>
        <source>the export</source>
        <translation>la exportación</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is a folder</source>
        <translation>No se puede escribir %1 %2: es una carpeta</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: it is not a regular file (a FIFO or a device)</source>
        <translation>No se puede escribir %1 %2: no es un archivo normal (un FIFO o un archivo de dispositivo)</translation>
    </message>
</context>
<context>
    <name>pdfprogram</name>
    <message>
        <source>Cannot write %1 %2: %3 cannot be started (%4)</source>
        <translation>No se puede escribir %1 %2: %3 no se puede iniciar (%4)</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 did not finish</source>
        <translation>No se puede escribir %1 %2: %3 no terminó</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: %3 ended with status %4</source>
        <translation>No se puede escribir %1 %2: %3 terminó con el código %4</translation>
    </message>
</context>
<context>
    <name>planwording</name>
    <message>
        <source>Nothing was sent: the plan of network %1 cannot be read: %2.</source>
        <translation>No se envió nada: el plan de la red %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a planned unit&apos;s row gives its local ID; it gets no new one.</source>
        <translation>No se envió nada: la red %1 tiene plan, y la fila de un equipo previsto da su ID local; no recibe uno nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the plan of network %1 has %n finding(s), the first %2. No unit of it is written until the plan is corrected (Site Plan… lists them).</source>
        <translation>
            <numerusform>No se envió nada: el plan de la red %1 tiene %n hallazgo: %2. No se escribe ningún equipo de la red hasta que se corrija el plan (Plan del sitio… los lista).</numerusform>
            <numerusform>No se envió nada: el plan de la red %1 tiene %n hallazgos, el primero: %2. No se escribe ningún equipo de la red hasta que se corrija el plan (Plan del sitio… los lista).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has a plan, and a unit of it is written by its label. Type or scan the label on the unit.</source>
        <translation>No se envió nada: la red %1 tiene plan, y sus equipos se escriben por su etiqueta. Teclee o escanee la etiqueta del equipo.</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is not in the plan of network %2. Scan the unit&apos;s label again, or add its row to the plan and import it (Site Plan… lists the labels).</source>
        <translation>No se envió nada: la etiqueta %1 no está en el plan de la red %2. Escanee de nuevo la etiqueta, o añada su fila al plan e impórtelo (Plan del sitio… lista las etiquetas).</translation>
    </message>
    <message>
        <source>Nothing was sent: the label %1 is a unit outside this site in the plan of network %2; it is never written here.</source>
        <translation>No se envió nada: la etiqueta %1 es un equipo fuera de este sitio en el plan de la red %2; nunca se escribe aquí.</translation>
    </message>
    <message>
        <source>Nothing was sent: network %1 has no plan; a replacement takes a planned unit&apos;s row. Import the plan first.</source>
        <translation>No se envió nada: la red %1 no tiene plan; una sustitución toma la fila de un equipo previsto. Importe primero el plan.</translation>
    </message>
    <message>
        <source>Nothing was sent: %1.</source>
        <translation>No se envió nada: %1.</translation>
    </message>
    <message>
        <source>Nothing was sent: the unit on the port holds local ID %1 of network %2, the replaced unit&apos;s; a unit still on the line is not replaced. Connect the new unit.</source>
        <translation>No se envió nada: el equipo del puerto tiene el ID local %1 de la red %2, el del equipo sustituido; un equipo aún conectado no se sustituye. Conecte el equipo nuevo.</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Dejado</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Cannot write %1 %2: the PDF writer did not start</source>
        <translation>No se puede escribir %1 %2: la salida PDF no se pudo iniciar</translation>
    </message>
    <message>
        <source>verified</source>
        <translation>verificado</translation>
    </message>
    <message>
        <source>not taken</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>conflict</source>
        <translation>conflicto</translation>
    </message>
    <message>
        <source>apply</source>
        <comment>operation: a profile written to the unit</comment>
        <translation>perfil escrito</translation>
    </message>
    <message>
        <source>form</source>
        <comment>operation: the window&apos;s form written to the unit</comment>
        <translation>formulario escrito</translation>
    </message>
    <message>
        <source>read</source>
        <comment>operation: the unit only read</comment>
        <translation>lectura</translation>
    </message>
    <message>
        <source>done</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>hecho</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>differs</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>difiere</translation>
    </message>
    <message>
        <source>replaced</source>
        <comment>a planned unit&apos;s state</comment>
        <translation>sustituido</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>puesto %1</translation>
    </message>
    <message>
        <source>operator %1</source>
        <translation>operador %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>no verificado</translation>
    </message>
    <message>
        <source>nothing needed</source>
        <translation>nada necesario</translation>
    </message>
    <message>
        <source>read only</source>
        <translation>solo leído</translation>
    </message>
    <message>
        <source>Local ID %1</source>
        <translation>ID local %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>puerto %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>perfil %1</translation>
    </message>
    <message numerus="yes">
        <source>%n operations in the span; as found at the first, as left at the last</source>
        <translation>
            <numerusform>%n operación en el periodo; encontrado en la primera, dejado en la última</numerusform>
            <numerusform>%n operaciones en el periodo; encontrado en la primera, dejado en la última</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1 at %2: %3</source>
        <translation>También %1 el %2: %3</translation>
    </message>
    <message>
        <source>Not taken: %1</source>
        <translation>No aceptado: %1</translation>
    </message>
    <message>
        <source>%1 As left: sent, not read back from the unit.</source>
        <translation>%1 Dejado: enviado, no releído del equipo.</translation>
    </message>
    <message>
        <source>Another unit holds this local ID too.</source>
        <translation>Otro equipo tiene también este ID local.</translation>
    </message>
    <message>
        <source>Its reservation is still open.</source>
        <translation>Su reserva sigue abierta.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Network %1 · since %2 · fingerprint %3</source>
        <translation>Red %1 · desde el %2 · huella %3</translation>
    </message>
    <message>
        <source>Network %1</source>
        <translation>Red %1</translation>
    </message>
    <message>
        <source>%1 (network %2)</source>
        <translation>%1 (red %2)</translation>
    </message>
    <message>
        <source>Handover report: %1</source>
        <translation>Informe de entrega: %1</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Plan del sitio</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n planned units done.</source>
        <translation>
            <numerusform>%1 de %n equipo previsto hecho.</numerusform>
            <numerusform>%1 de %n equipos previstos hechos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Local ID</source>
        <translation>ID local</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <comment>a planned unit&apos;s state, the label that replaced it</comment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1: holds %2</source>
        <comment>a planned unit&apos;s state, the ID its unit holds</comment>
        <translation>%1: tiene %2</translation>
    </message>
    <message>
        <source>%1 was replaced by %2 (local ID %3) at %4, %5; the old unit is retired.</source>
        <translation>%1 fue sustituido por %2 (ID local %3) el %4, %5; el equipo antiguo queda retirado.</translation>
    </message>
    <message>
        <source>Every unit found is in the plan.</source>
        <translation>Todos los equipos encontrados están en el plan.</translation>
    </message>
    <message>
        <source>Units found that are not in the plan:</source>
        <translation>Equipos encontrados que no están en el plan:</translation>
    </message>
    <message>
        <source>Local ID %1: %2</source>
        <translation>ID local %1: %2</translation>
    </message>
    <message>
        <source>Handover report</source>
        <translation>Informe de entrega</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Generado el %1</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sitio</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificados</translation>
    </message>
    <message>
        <source>Not verified / written in part</source>
        <translation>No verificados / escritos en parte</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidos</translation>
    </message>
    <message>
        <source>Nothing needed</source>
        <translation>Nada necesario</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo leídos</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts sent nothing to any unit (a port not opened, a unit that did not answer, a write refused before it began); they are in the registry&apos;s export.</source>
        <translation>
            <numerusform>%n intento no envió nada a ningún equipo (un puerto no abierto, un equipo que no respondió, una escritura rechazada antes de empezar); figura en la exportación del registro de equipos.</numerusform>
            <numerusform>%n intentos no enviaron nada a ningún equipo (un puerto no abierto, un equipo que no respondió, una escritura rechazada antes de empezar); figuran en la exportación del registro de equipos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Hallazgos</translation>
    </message>
    <message>
        <source>No local ID is held twice and no reservation is open.</source>
        <translation>Ningún ID local está repetido y no hay ninguna reserva abierta.</translation>
    </message>
    <message>
        <source>Local IDs held by more than one unit:</source>
        <translation>ID locales que tiene más de un equipo:</translation>
    </message>
    <message>
        <source>Open reservations (a write that did not end; the unit may hold the ID):</source>
        <translation>Reservas abiertas (una escritura que no terminó; el equipo puede tener el ID):</translation>
    </message>
    <message>
        <source>No unit was read or written in this span.</source>
        <translation>Ningún equipo se leyó ni se escribió en este periodo.</translation>
    </message>
    <message>
        <source>%1 marks a value that was sent to the unit but not read back from it.</source>
        <translation>%1 marca un valor enviado al equipo pero no releído.</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Huella</translation>
    </message>
    <message numerus="yes">
        <source>SHA-256 over the %n registry rows this report was made from. To check it against the registry, run %1 where the registry is kept: its &quot;fingerprint&quot; is the same while those rows are unchanged.</source>
        <translation>
            <numerusform>SHA-256 sobre la %n fila del registro de equipos de la que sale este informe. Para comprobarlo, ejecute %1 donde está el registro: su «fingerprint» es el mismo mientras esa fila no cambie.</numerusform>
            <numerusform>SHA-256 sobre las %n filas del registro de equipos de las que sale este informe. Para comprobarlo, ejecute %1 donde está el registro: su «fingerprint» es el mismo mientras esas filas no cambien.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>%1: plug the adapter in again and click Refresh Coms.</source>
        <translation>%1: vuelva a conectar el adaptador y pulse «Buscar puertos».</translation>
    </message>
    <message>
        <source>%1: switch the unit off and on again, then click Read Device.</source>
        <translation>%1: apague y vuelva a encender el equipo, luego pulse «Leer equipo».</translation>
    </message>
    <message>
        <source>%1; click Read Device again.</source>
        <translation>%1; pulse de nuevo «Leer equipo».</translation>
    </message>
    <message>
        <source>%1: click Read Device first.</source>
        <translation>%1: pulse primero «Leer equipo».</translation>
    </message>
    <message>
        <source>%1. Apply again and say whether it is that unit.</source>
        <translation>%1. Pulse de nuevo «Apply» e indique si es ese equipo.</translation>
    </message>
    <message>
        <source>%1. Scan the label on this unit again, or correct the label typed.</source>
        <translation>%1. Escanee de nuevo la etiqueta de este equipo o corrija la etiqueta escrita.</translation>
    </message>
    <message>
        <source>%1. Give this unit another local ID or network ID; Site Units… shows the unit that holds it.</source>
        <translation>%1. Dé a este equipo otro ID local o ID de red; «Site Units…» muestra el equipo que lo tiene.</translation>
    </message>
    <message>
        <source>Nothing was written: %1</source>
        <translation>No se escribió nada: %1</translation>
    </message>
    <message>
        <source>the label given now is %1, the registry&apos;s %2</source>
        <translation>la etiqueta dada ahora es %1, la del registro %2</translation>
    </message>
    <message>
        <source>its other settings differ from the profile</source>
        <translation>sus otros ajustes difieren del perfil</translation>
    </message>
    <message>
        <source>The unit holds local ID %1 of network %2, already given: %3; %4, so it may be that unit or a second unit with the same ID. Nothing was written yet.

Is it that unit (it keeps its local ID and gets the rest of the profile), or a second unit (it gets a new local ID)?</source>
        <translation>El equipo tiene el ID local %1 de la red %2, ya asignado: %3; %4, así que puede ser ese equipo o un segundo equipo con el mismo ID. Aún no se escribió nada.

¿Es ese equipo (conserva su ID local y recibe el resto del perfil) o un segundo equipo (recibe un ID local nuevo)?</translation>
    </message>
    <message>
        <source>Not in the registry yet: %1. Kept on this computer, and sent to the registry with its next call.</source>
        <translation>Aún no está en el registro: %1. Guardado en este ordenador y enviado al registro en su próxima llamada.</translation>
    </message>
    <message>
        <source>Not in the registry: %1.</source>
        <translation>No está en el registro: %1.</translation>
    </message>
    <message>
        <source>No port to talk to: plug in the USB serial adapter and click Refresh Coms.</source>
        <translation>No hay puerto con el que hablar: conecte el adaptador USB serie y pulse «Buscar puertos».</translation>
    </message>
</context>
</TS>

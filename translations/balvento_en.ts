<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="es">
  <context>
    <name>activity</name>
    <message>
      <source>«%1»</source>
      <translation>“%1”</translation>
    </message>
    <message>
      <source>«%1…»</source>
      <translation>“%1…”</translation>
    </message>
    <message>
      <source>%1 está antes del primer %2; en una actividad con pasos, cada deslizador va dentro de un paso.</source>
      <translation>%1 comes before the first %2; in an activity with steps, every slider goes inside a step.</translation>
    </message>
    <message>
      <source>falta el nombre del deslizador antes del signo «=».</source>
      <translation>the slider's name is missing before the “=” sign.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en su propia línea, %2.</source>
      <translation>the activity's title goes before the first %1; a step's goes on its own line, %2.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en la parte que lo abre, %2.</source>
      <translation>the activity's title goes before the first %1; a step's goes in the part that opens it, %2.</translation>
    </message>
    <message>
      <source>la actividad ya tiene título, %1.</source>
      <translation>the activity already has a title, %1.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en este paso, %2.</source>
      <translation>%1 already has a value in this step, %2.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en esta actividad, %2.</source>
      <translation>%1 already has a value in this activity, %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave = valor», como %2.</source>
      <translation>%1 is not of the form “key = value”, like %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave=valor», como %2.</source>
      <translation>%1 is not of the form “key=value”, like %2.</translation>
    </message>
    <message>
      <source>%1 no abre un paso; un paso empieza con %2 o %3.</source>
      <translation>%1 does not open a step; a step starts with %2 or %3.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.</source>
      <translation>the text is not in UTF-8; save the file with the UTF-8 encoding.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8.</source>
      <translation>the text is not in UTF-8.</translation>
    </message>
    <message>
      <source>%1 no es un carácter codificado válido: tras «%» van dos cifras hexadecimales.</source>
      <translation>%1 is not a valid encoded character: “%” is followed by two hexadecimal digits.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = 40»).</source>
      <translation>The file is not a Balvento activity: no line gives a slider a value (like “Vo1 = 40”).</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»).</source>
      <translation>The link does not carry a Balvento activity: it gives no slider a value (like “Vo1=40”).</translation>
    </message>
    <message>
      <source>Y un error más.</source>
      <translation>And one more mistake.</translation>
    </message>
    <message>
      <source>Y %1 errores más.</source>
      <translation>And %1 more mistakes.</translation>
    </message>
    <message>
      <source>en la línea %1</source>
      <translation>on line %1</translation>
    </message>
    <message>
      <source>en la parte %1</source>
      <translation>in part %1</translation>
    </message>
    <message>
      <source>«[paso]»</source>
      <translation>“[paso]”</translation>
    </message>
    <message>
      <source>«paso»</source>
      <translation>“paso”</translation>
    </message>
    <message>
      <source>«[paso Título del paso]»</source>
      <translation>“[paso Title of the step]”</translation>
    </message>
    <message>
      <source>«paso=Título del paso»</source>
      <translation>“paso=Title of the step”</translation>
    </message>
    <message>
      <source>«Vo1 = 40»</source>
      <translation>“Vo1 = 40”</translation>
    </message>
    <message>
      <source>«Vo1=40»</source>
      <translation>“Vo1=40”</translation>
    </message>
    <message>
      <source>Línea %1: %2</source>
      <translation>Line %1: %2</translation>
    </message>
    <message>
      <source>Parte %1 del enlace: %2</source>
      <translation>Part %1 of the link: %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. Los nombres son %2.</source>
      <translation>%1 is not the name of any slider. The names are %2.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 and %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. ¿%2?</source>
      <translation>%1 is not the name of any slider. %2?</translation>
    </message>
    <message>
      <source>%1 o %2</source>
      <translation>%1 or %2</translation>
    </message>
    <message>
      <source>%1 no tiene valor; ha de ser un número entero.</source>
      <translation>%1 has no value; it must be a whole number.</translation>
    </message>
    <message>
      <source>el valor de %1, %2, no es un número entero.</source>
      <translation>the value of %1, %2, is not a whole number.</translation>
    </message>
    <message>
      <source>%1 va de %2 a %3; no puede valer %4.</source>
      <translation>%1 goes from %2 to %3; it cannot be %4.</translation>
    </message>
    <message>
      <source>El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.</source>
      <translation>The file takes more than 64 KiB, too much to be a Balvento activity.</translation>
    </message>
    <message>
      <source>El archivo ya no existe: puede que se haya movido o borrado.</source>
      <translation>The file no longer exists: it may have been moved or deleted.</translation>
    </message>
    <message>
      <source>No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado.</source>
      <translation>The file could not be read: there is no permission to read it or the disk has failed.</translation>
    </message>
    <message>
      <source>No se ha abierto la actividad «%1»; los deslizadores siguen como estaban.</source>
      <translation>The activity “%1” has not been opened; the sliders stay as they were.</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad válida; los deslizadores siguen como estaban.</source>
      <translation>The link does not carry a valid activity; the sliders stay as they were.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.</source>
      <translation>The file is not a Balvento activity: it is not text but binary data.</translation>
    </message>
    <message>
      <source>El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB.</source>
      <translation>The link is too long to be a Balvento activity: it is over 64 KiB.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityIo</name>
    <message>
      <source>Actividad %1</source>
      <translation>Activity %1</translation>
    </message>
    <message>
      <source>%1 Paso %2 de %3.</source>
      <translation>%1 Step %2 of %3.</translation>
    </message>
    <message>
      <source>No se ha guardado la actividad en «%1»: no se ha podido escribir (no hay permiso para escribir en esa carpeta o el disco está lleno). Si el archivo ya existía, sigue como estaba.</source>
      <translation>The activity has not been saved as “%1”: it could not be written (there is no permission to write in that folder, or the disk is full). If the file existed already, it stays as it was.</translation>
    </message>
  </context>
  <context>
    <name>balvento::CommandLine</name>
    <message>
      <source>Balvento: dos proyectiles, con y sin resistencia del aire.
Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los deslizadores del primer paso de la actividad.</source>
      <translation>Balvento: two projectiles, with and without air resistance.
With an activity FILE (*.balvento), it opens the simulation screen with the sliders of the activity's first step.</translation>
    </message>
    <message>
      <source>Muestra esta ayuda y termina.</source>
      <translation>Shows this help and ends.</translation>
    </message>
    <message>
      <source>Muestra la versión del programa y termina.</source>
      <translation>Shows the program's version and ends.</translation>
    </message>
    <message>
      <source>Escribe en la salida estándar, como CSV, la tabla de valores del primer paso de la actividad ARCHIVO, sin abrir ninguna ventana.</source>
      <translation>Writes to standard output, as CSV, the table of values of the first step of the activity FILE, without opening any window.</translation>
    </message>
    <message>
      <source>ARCHIVO</source>
      <translation>FILE</translation>
    </message>
    <message>
      <source>Con --table: los segundos entre filas, 0,1; 0,2; 0,5; 1; 2 o 5 (sin él, el primero que da 40 filas o menos).</source>
      <translation>With --table: the seconds between rows, 0.1, 0.2, 0.5, 1, 2 or 5 (without it, the first that gives 40 rows or fewer).</translation>
    </message>
    <message>
      <source>La actividad que se abre al empezar (*.balvento).</source>
      <translation>The activity opened at the start (*.balvento).</translation>
    </message>
    <message>
      <source>[ARCHIVO]</source>
      <translation>[FILE]</translation>
    </message>
    <message>
      <source>%1: se abre una sola actividad; sobra «%2».
</source>
      <translation>%1: one activity opens at a time; “%2” is one too many.
</translation>
    </message>
    <message>
      <source>%1: --interval va con --table.
</source>
      <translation>%1: --interval goes with --table.
</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form2</name>
    <message>
      <source>Continuar</source>
      <translation>Continue</translation>
    </message>
    <message>
      <source>Salir</source>
      <translation>Exit</translation>
    </message>
  </context>
  <context>
    <name>balvento::ResultCommands</name>
    <message>
      <source>Tabla de valores</source>
      <translation>Table of values</translation>
    </message>
    <message>
      <source>Los valores del último cálculo a intervalos regulares y en cada suceso (Ctrl+T). Pulse Aceptar primero.</source>
      <translation>The values of the last calculation at regular intervals and at each event (Ctrl+T). Press OK first.</translation>
    </message>
    <message>
      <source>Copiar gráfico</source>
      <translation>Copy plot</translation>
    </message>
    <message>
      <source>Copia el gráfico como imagen, para pegarlo en un documento.</source>
      <translation>Copies the plot as a picture, to paste it into a document.</translation>
    </message>
    <message>
      <source>Guardar gráfico...</source>
      <translation>Save plot...</translation>
    </message>
    <message>
      <source>Guarda el gráfico como imagen PNG.</source>
      <translation>Saves the plot as a PNG picture.</translation>
    </message>
    <message>
      <source>Guardar el gráfico</source>
      <translation>Save the plot</translation>
    </message>
    <message>
      <source>grafico-de-trayectorias.png</source>
      <translation>trajectories-plot.png</translation>
    </message>
    <message>
      <source>Imágenes PNG (*.png)</source>
      <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
      <source>el gráfico</source>
      <translation>the plot</translation>
    </message>
  </context>
  <context>
    <name>balvento::SavedFile</name>
    <message>
      <source>no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya permiso para escribir en ella</source>
      <translation>the file could not be made in that folder: it may not exist, or there may be no permission to write in it</translation>
    </message>
    <message>
      <source>no se ha podido poner el archivo nuevo en lugar del anterior</source>
      <translation>the new file could not be put in place of the old one</translation>
    </message>
    <message>
      <source>no se ha podido escribir entero: puede que el disco esté lleno o haya fallado</source>
      <translation>it could not be written whole: the disk may be full or may have failed</translation>
    </message>
    <message>
      <source>No se ha guardado %1 en «%2»: %3. Si ya había un archivo con ese nombre, sigue como estaba.</source>
      <translation>%1 has not been saved as “%2”: %3. If there was already a file with that name, it stays as it was.</translation>
    </message>
    <message>
      <source>Balvento. No se ha guardado.</source>
      <translation>Balvento. Not saved.</translation>
    </message>
  </context>
  <context>
    <name>balvento::SimulationMenu</name>
    <message>
      <source>Actividades de la guía</source>
      <translation>The guide's activities</translation>
    </message>
    <message>
      <source>Abrir actividad...</source>
      <translation>Open activity...</translation>
    </message>
    <message>
      <source>Guardar actividad...</source>
      <translation>Save activity...</translation>
    </message>
    <message>
      <source>Copiar enlace</source>
      <translation>Copy link</translation>
    </message>
    <message>
      <source>Paso siguiente</source>
      <translation>Next step</translation>
    </message>
    <message>
      <source>Paso anterior</source>
      <translation>Previous step</translation>
    </message>
  </context>
  <context>
    <name>balvento::TableCommand</name>
    <message>
      <source> y </source>
      <translation> and </translation>
    </message>
    <message>
      <source>El intervalo «%1» no es ninguno de %2 segundos.</source>
      <translation>The interval “%1” is none of %2 seconds.</translation>
    </message>
    <message>
      <source>El primer paso no dibuja trayectorias, así que no tiene tabla de valores: %1.</source>
      <translation>The first step draws no trajectories, so it has no table of values: %1.</translation>
    </message>
  </context>
  <context>
    <name>balvento::TableWindow</name>
    <message>
      <source>%1 s</source>
      <translation>%1 s</translation>
    </message>
    <message>
      <source>Valores del último Aceptar que dibujó. Proyectil 1 (azul): %1. Proyectil 2 (rojo): %2. Hasta t %3. Una fila cada %4 y una en cada suceso.</source>
      <translation>Values of the last OK that drew. Projectile 1 (blue): %1. Projectile 2 (red): %2. Up to t %3. One row every %4 and one at each event.</translation>
    </message>
    <message>
      <source>&amp;Intervalo entre filas:</source>
      <translation>&amp;Interval between rows:</translation>
    </message>
    <message>
      <source>&amp;Copiar</source>
      <translation>&amp;Copy</translation>
    </message>
    <message>
      <source>Copia lo seleccionado para pegarlo en una hoja de cálculo (Ctrl+C; Ctrl+A selecciona toda la tabla).</source>
      <translation>Copies what is selected, to paste it into a spreadsheet (Ctrl+C; Ctrl+A selects the whole table).</translation>
    </message>
    <message>
      <source>&amp;Guardar CSV...</source>
      <translation>&amp;Save CSV...</translation>
    </message>
    <message>
      <source>Guarda la tabla entera como archivo CSV, que abre una hoja de cálculo.</source>
      <translation>Saves the whole table as a CSV file, which a spreadsheet opens.</translation>
    </message>
    <message>
      <source>Tabla de valores</source>
      <translation>Table of values</translation>
    </message>
    <message>
      <source>la tabla de valores</source>
      <translation>the table of values</translation>
    </message>
    <message>
      <source>Guardar la tabla de valores</source>
      <translation>Save the table of values</translation>
    </message>
    <message>
      <source>tabla-de-valores.csv</source>
      <translation>table-of-values.csv</translation>
    </message>
    <message>
      <source>Archivos CSV (*.csv)</source>
      <translation>CSV files (*.csv)</translation>
    </message>
    <message>
      <source>Balvento. Tabla de valores.</source>
      <translation>Balvento. Table of values.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ValueTableModel</name>
    <message>
      <source>instante %1</source>
      <translation>instant %1</translation>
    </message>
    <message>
      <source>ninguno</source>
      <translation>none</translation>
    </message>
    <message>
      <source>sin lanzar todavía</source>
      <translation>not launched yet</translation>
    </message>
    <message>
      <source>%1 en el instante %2, %3</source>
      <translation>%1 at instant %2, %3</translation>
    </message>
    <message>
      <source>%1, en %2</source>
      <translation>%1, in %2</translation>
    </message>
  </context>
  <context>
    <name>readout</name>
    <message>
      <source>posición horizontal</source>
      <translation>horizontal position</translation>
    </message>
    <message>
      <source>altura</source>
      <translation>height</translation>
    </message>
    <message>
      <source>rapidez</source>
      <translation>speed</translation>
    </message>
    <message>
      <source>dirección</source>
      <translation>direction</translation>
    </message>
    <message>
      <source>grados</source>
      <translation>degrees</translation>
    </message>
    <message>
      <source>instante</source>
      <translation>instant</translation>
    </message>
    <message>
      <source>velocidad horizontal</source>
      <translation>horizontal velocity</translation>
    </message>
    <message>
      <source>velocidad vertical</source>
      <translation>vertical velocity</translation>
    </message>
    <message>
      <source>suceso</source>
      <translation>event</translation>
    </message>
  </context>
  <context>
    <name>valueTable</name>
    <message>
      <source>suceso</source>
      <translation>event</translation>
    </message>
    <message>
      <source>%1 del proyectil %2</source>
      <translation>%1 of projectile %2</translation>
    </message>
    <message>
      <source>lanzamiento %1</source>
      <translation>launch %1</translation>
    </message>
    <message>
      <source>altura máxima %1</source>
      <translation>highest point %1</translation>
    </message>
    <message>
      <source>vuelve a la altura de lanzamiento %1</source>
      <translation>back at launch height %1</translation>
    </message>
    <message>
      <source>final</source>
      <translation>end</translation>
    </message>
  </context>
</TS>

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
    <name>balvento::AccessibleTexts</name>
    <message>
      <source>Muestra el valor del control de su izquierda.</source>
      <translation>Shows the value of the control on its left.</translation>
    </message>
    <message>
      <source>Pantalla de simulación.</source>
      <translation>Simulation screen.</translation>
    </message>
    <message>
      <source>Dibuja el vuelo y escribe el resultado.</source>
      <translation>Draws the flight and writes the result.</translation>
    </message>
    <message>
      <source>Vuelve a la pantalla de título.</source>
      <translation>Goes back to the title screen.</translation>
    </message>
    <message>
      <source>Gráfico de las trayectorias</source>
      <translation>Plot of the trajectories</translation>
    </message>
    <message>
      <source>Pantalla de título de Balvento.</source>
      <translation>Balvento's title screen.</translation>
    </message>
    <message>
      <source>Emblema de Balvento</source>
      <translation>Balvento's emblem</translation>
    </message>
    <message>
      <source>Dos proyectiles, uno azul y otro rojo, que salen de un cañón.</source>
      <translation>Two projectiles, one blue and one red, leaving a cannon.</translation>
    </message>
    <message>
      <source>El fabricante.</source>
      <translation>The maker.</translation>
    </message>
    <message>
      <source>El programa.</source>
      <translation>The program.</translation>
    </message>
    <message>
      <source>El autor.</source>
      <translation>The author.</translation>
    </message>
    <message>
      <source>Pasa a la pantalla de simulación.</source>
      <translation>Goes on to the simulation screen.</translation>
    </message>
    <message>
      <source>Cierra el programa.</source>
      <translation>Closes the program.</translation>
    </message>
    <message>
      <source>de %1 en %1</source>
      <translation>%1 at a time</translation>
    </message>
    <message>
      <source>De %1 a %2, las flechas %3.</source>
      <translation>From %1 to %2, the arrows %3.</translation>
    </message>
    <message>
      <source>Números enteros de %1 a %2.</source>
      <translation>Whole numbers from %1 to %2.</translation>
    </message>
    <message>
      <source>Las flechas, %1. Re Pág, Av Pág o un clic en la barra, %2. Inicio y Fin, a los extremos.</source>
      <translation>The arrows, %1. Page Up, Page Down or a click on the track, %2. Home and End, to the ends.</translation>
    </message>
    <message>
      <source>La rueda del ratón, o Control con las flechas, de uno en uno.</source>
      <translation>The mouse wheel, or Control with the arrows, one at a time.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 and %2</translation>
    </message>
    <message>
      <source>%1 del proyectil %2 en el instante final</source>
      <translation>%1 of projectile %2 at the end time</translation>
    </message>
    <message>
      <source>Vacío hasta que Aceptar dibuja en él.</source>
      <translation>Empty until OK draws on it.</translation>
    </message>
    <message>
      <source>Todavía no hay resultado. Aceptar lo calcula.</source>
      <translation>No result yet. OK works it out.</translation>
    </message>
    <message>
      <source>Se escribe al pulsar Aceptar.</source>
      <translation>Written when OK is pressed.</translation>
    </message>
    <message>
      <source>horizontal %1 altura %2</source>
      <translation>horizontal %1 height %2</translation>
    </message>
    <message>
      <source>La curva %1 tapa entera la %2.</source>
      <translation>The %1 curve covers the %2 one entirely.</translation>
    </message>
    <message>
      <source>La curva %1 no se ve dentro del gráfico.</source>
      <translation>The %1 curve cannot be seen inside the plot.</translation>
    </message>
    <message>
      <source>sale del gráfico en %1 y %2</source>
      <translation>leaves the plot at %1 and %2</translation>
    </message>
    <message>
      <source>acaba bajo la %1, en %2 y %3</source>
      <translation>ends under the %1 one, at %2 and %3</translation>
    </message>
    <message>
      <source>acaba en %1 y %2</source>
      <translation>ends at %1 and %2</translation>
    </message>
    <message>
      <source>Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en vertical de %3 a %4.</source>
      <translation>No trajectory, only the axes. Horizontally from %1 to %2, vertically from %3 to %4.</translation>
    </message>
    <message>
      <source>La %1 sale de %2 y %3.</source>
      <translation>The %1 one starts at %2 and %3.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más y llega %3 más lejos.</source>
      <translation>The %1 one rises %2 higher and reaches %3 farther.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más</source>
      <translation>The %1 one rises %2 higher</translation>
    </message>
    <message>
      <source>Las dos suben igual</source>
      <translation>Both rise as high</translation>
    </message>
    <message>
      <source>la %1 llega %2 más lejos</source>
      <translation>the %1 one reaches %2 farther</translation>
    </message>
    <message>
      <source>llegan igual de lejos</source>
      <translation>they reach as far</translation>
    </message>
    <message>
      <source>%1, %2.</source>
      <translation>%1, %2.</translation>
    </message>
    <message>
      <source>Las dos salen de %1, la azul %2, la roja %3.</source>
      <translation>Both start at %1, the blue one %2, the red one %3.</translation>
    </message>
    <message>
      <source>La azul sale de %1 y %2, la roja sale de %3 y %4 y %5.</source>
      <translation>The blue one starts at %1 and %2, the red one starts at %3 and %4 and %5.</translation>
    </message>
    <message>
      <source>Curva %1 del proyectil %2, %3</source>
      <translation>The %1 curve of projectile %2, %3</translation>
    </message>
    <message>
      <source>sale de %1.</source>
      <translation>starts at %1.</translation>
    </message>
    <message>
      <source>lo más alto en %1.</source>
      <translation>highest at %1.</translation>
    </message>
    <message>
      <source>vuelve a su altura de lanzamiento en horizontal %1.</source>
      <translation>comes back to its launch height at horizontal %1.</translation>
    </message>
    <message>
      <source>horizontal</source>
      <translation>horizontal</translation>
    </message>
    <message>
      <source>de izquierda a derecha</source>
      <translation>from left to right</translation>
    </message>
    <message>
      <source>vertical</source>
      <translation>vertical</translation>
    </message>
    <message>
      <source>de arriba abajo</source>
      <translation>from top to bottom</translation>
    </message>
    <message>
      <source>sale del gráfico en %1.</source>
      <translation>leaves the plot at %1.</translation>
    </message>
    <message>
      <source>acaba bajo la curva %1, en %2.</source>
      <translation>ends under the %1 curve, at %2.</translation>
    </message>
    <message>
      <source>acaba en %1.</source>
      <translation>ends at %1.</translation>
    </message>
    <message>
      <source>azul</source>
      <translation>blue</translation>
    </message>
    <message>
      <source>roja</source>
      <translation>red</translation>
    </message>
    <message>
      <source>Eje %1, de %2 a %3, seis números %4.</source>
      <translation>The %1 axis, from %2 to %3, six numbers %4.</translation>
    </message>
    <message>
      <source>Número %1 del eje %2, %3.</source>
      <translation>Number %1 of the %2 axis, %3.</translation>
    </message>
    <message>
      <source>los dos proyectiles se lanzan en el instante final o después</source>
      <translation>both projectiles are launched at the end time or later</translation>
    </message>
    <message>
      <source>el proyectil %1 se lanza en el instante final o después</source>
      <translation>projectile %1 is launched at the end time or later</translation>
    </message>
    <message>
      <source>el gráfico no tendría ni anchura ni altura</source>
      <translation>the plot would have neither width nor height</translation>
    </message>
    <message>
      <source>el gráfico no tendría anchura, pues todo está en la misma posición horizontal</source>
      <translation>the plot would have no width, as everything is at the same horizontal position</translation>
    </message>
    <message>
      <source>el gráfico no tendría altura, pues todo está a la misma altura</source>
      <translation>the plot would have no height, as everything is at the same height</translation>
    </message>
    <message>
      <source>los dos proyectiles tienen resistencia del aire y masa 0</source>
      <translation>both projectiles have air resistance and mass 0</translation>
    </message>
    <message>
      <source>el proyectil %1 tiene resistencia del aire y masa 0</source>
      <translation>projectile %1 has air resistance and mass 0</translation>
    </message>
    <message>
      <source>Las flechas arriba y abajo pasan de una curva a otra y a los ejes. Las flechas izquierda y derecha recorren sus puntos y sus números.</source>
      <translation>The up and down arrows go from one curve to the other and to the axes. The left and right arrows go along their points and their numbers.</translation>
    </message>
    <message>
      <source>sin resultado todavía</source>
      <translation>no result yet</translation>
    </message>
    <message>
      <source>%1 en la pantalla, con un decimal.</source>
      <translation>%1 on the screen, with one decimal place.</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <translation>%1 %2</translation>
    </message>
    <message>
      <source>Proyectil %1, %2.</source>
      <translation>Projectile %1, %2.</translation>
    </message>
    <message>
      <source>Resultado en el instante final. %1 %2</source>
      <translation>Result at the end time. %1 %2</translation>
    </message>
    <message>
      <source>No se ha dibujado nada, porque %1. La pantalla sigue como estaba.</source>
      <translation>Nothing has been drawn, because %1. The screen stays as it was.</translation>
    </message>
    <message>
      <source>Solo se han dibujado los ejes, sin trayectorias, porque %1. La lectura sigue como estaba.</source>
      <translation>Only the axes have been drawn, with no trajectories, because %1. The readout stays as it was.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityCommands</name>
    <message>
      <source>actividad.balvento</source>
      <translation>activity.balvento</translation>
    </message>
    <message>
      <source>Actividades de Balvento (*.balvento)</source>
      <translation>Balvento activities (*.balvento)</translation>
    </message>
    <message>
      <source>del enlace</source>
      <translation>from the link</translation>
    </message>
    <message>
      <source>Abrir actividad</source>
      <translation>Open activity</translation>
    </message>
    <message>
      <source>Guardar actividad</source>
      <translation>Save activity</translation>
    </message>
    <message>
      <source>Actividad guardada en «%1».</source>
      <translation>Activity saved as “%1”.</translation>
    </message>
    <message>
      <source>Enlace de la actividad copiado.</source>
      <translation>The activity's link has been copied.</translation>
    </message>
    <message>
      <source>No hay abierta ninguna actividad con pasos.</source>
      <translation>No activity with steps is open.</translation>
    </message>
    <message>
      <source>Es el último paso. %1</source>
      <translation>This is the last step. %1</translation>
    </message>
    <message>
      <source>Es el primer paso. %1</source>
      <translation>This is the first step. %1</translation>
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
    <name>balvento::Controls</name>
    <message>
      <source>Tiempo de lanzamiento del proyectil 1</source>
      <translation>Launch time of projectile 1</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 1.</source>
      <translation>to on the screen, the instant at which projectile 1 leaves.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 1</source>
      <translation>Value of the launch time of projectile 1</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Horizontal launch position of projectile 1</translation>
    </message>
    <message>
      <source>Xo en la pantalla, desde dónde sale a lo largo del eje horizontal.</source>
      <translation>Xo on the screen, where it leaves from along the horizontal axis.</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Value of the horizontal launch position of projectile 1</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 1</source>
      <translation>Launch height of projectile 1</translation>
    </message>
    <message>
      <source>Yo en la pantalla, la posición vertical desde la que sale.</source>
      <translation>Yo on the screen, the vertical position it leaves from.</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 1</source>
      <translation>Value of the launch height of projectile 1</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 1</source>
      <translation>Launch speed of projectile 1</translation>
    </message>
    <message>
      <source>Vo en la pantalla, la rapidez con la que sale.</source>
      <translation>Vo on the screen, the speed it leaves with.</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 1</source>
      <translation>Value of the launch speed of projectile 1</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 1</source>
      <translation>Launch angle of projectile 1</translation>
    </message>
    <message>
      <source>Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo.</source>
      <translation>Oo on the screen, in degrees. 0 is horizontal, 90 upwards and -90 downwards.</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 1</source>
      <translation>Value of the launch angle of projectile 1</translation>
    </message>
    <message>
      <source>Tiempo de lanzamiento del proyectil 2</source>
      <translation>Launch time of projectile 2</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 2.</source>
      <translation>to on the screen, the instant at which projectile 2 leaves.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 2</source>
      <translation>Value of the launch time of projectile 2</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Horizontal launch position of projectile 2</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Value of the horizontal launch position of projectile 2</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 2</source>
      <translation>Launch height of projectile 2</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 2</source>
      <translation>Value of the launch height of projectile 2</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 2</source>
      <translation>Launch speed of projectile 2</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 2</source>
      <translation>Value of the launch speed of projectile 2</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 2</source>
      <translation>Launch angle of projectile 2</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 2</source>
      <translation>Value of the launch angle of projectile 2</translation>
    </message>
    <message>
      <source>Masa del proyectil 1</source>
      <translation>Mass of projectile 1</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 1.</source>
      <translation>m on the screen, on projectile 1's row.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 1</source>
      <translation>Value of the mass of projectile 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Air resistance coefficient of projectile 1</translation>
    </message>
    <message>
      <source>C1 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C1 on the screen. 0 is no air resistance.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Value of the air resistance coefficient of projectile 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Air resistance coefficient of projectile 2</translation>
    </message>
    <message>
      <source>C2 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C2 on the screen. 0 is no air resistance.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Value of the air resistance coefficient of projectile 2</translation>
    </message>
    <message>
      <source>Tiempo final, común a los dos proyectiles</source>
      <translation>End time, common to both projectiles</translation>
    </message>
    <message>
      <source>t en la pantalla, el instante en que termina la simulación y al que se refieren X, Y, V y O.</source>
      <translation>t on the screen, the instant at which the simulation ends, to which X, Y, V and O refer.</translation>
    </message>
    <message>
      <source>Valor del tiempo final</source>
      <translation>Value of the end time</translation>
    </message>
    <message>
      <source>Masa del proyectil 2</source>
      <translation>Mass of projectile 2</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 2.</source>
      <translation>m on the screen, on projectile 2's row.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 2</source>
      <translation>Value of the mass of projectile 2</translation>
    </message>
    <message>
      <source>to, tiempo de lanzamiento</source>
      <translation>to, launch time</translation>
    </message>
    <message>
      <source>Encabeza la columna de los proyectiles 1 y 2.</source>
      <translation>Heads the column of projectiles 1 and 2.</translation>
    </message>
    <message>
      <source>Xo, posición horizontal de lanzamiento</source>
      <translation>Xo, horizontal launch position</translation>
    </message>
    <message>
      <source>Yo, altura de lanzamiento</source>
      <translation>Yo, launch height</translation>
    </message>
    <message>
      <source>Vo, rapidez de lanzamiento</source>
      <translation>Vo, launch speed</translation>
    </message>
    <message>
      <source>Oo, ángulo de lanzamiento, en grados</source>
      <translation>Oo, launch angle, in degrees</translation>
    </message>
    <message>
      <source>Fila del proyectil 1</source>
      <translation>Row of projectile 1</translation>
    </message>
    <message>
      <source>Azul, como su trayectoria.</source>
      <translation>Blue, like its trajectory.</translation>
    </message>
    <message>
      <source>Fila del proyectil 2</source>
      <translation>Row of projectile 2</translation>
    </message>
    <message>
      <source>Roja, como su trayectoria.</source>
      <translation>Red, like its trajectory.</translation>
    </message>
    <message>
      <source>m, masa</source>
      <translation>m, mass</translation>
    </message>
    <message>
      <source>Encabeza la columna de las masas.</source>
      <translation>Heads the column of the masses.</translation>
    </message>
    <message>
      <source>C1, coeficiente de resistencia del aire del proyectil 1</source>
      <translation>C1, air resistance coefficient of projectile 1</translation>
    </message>
    <message>
      <source>Encabeza el control de debajo.</source>
      <translation>Heads the control below it.</translation>
    </message>
    <message>
      <source>C2, coeficiente de resistencia del aire del proyectil 2</source>
      <translation>C2, air resistance coefficient of projectile 2</translation>
    </message>
    <message>
      <source>t, tiempo final, común a los dos proyectiles</source>
      <translation>t, end time, common to both projectiles</translation>
    </message>
    <message>
      <source>Fila de la masa y la resistencia del proyectil 1</source>
      <translation>Row of the mass and the resistance of projectile 1</translation>
    </message>
    <message>
      <source>En ella están también C2 y t.</source>
      <translation>C2 and t are on it too.</translation>
    </message>
    <message>
      <source>Fila de la masa del proyectil 2</source>
      <translation>Row of the mass of projectile 2</translation>
    </message>
    <message>
      <source>Columna del proyectil 1</source>
      <translation>Column of projectile 1</translation>
    </message>
    <message>
      <source>Columna del proyectil 2</source>
      <translation>Column of projectile 2</translation>
    </message>
    <message>
      <source>Fila de la posición horizontal</source>
      <translation>Row of the horizontal position</translation>
    </message>
    <message>
      <source>X en la pantalla.</source>
      <translation>X on the screen.</translation>
    </message>
    <message>
      <source>Fila de la altura</source>
      <translation>Row of the height</translation>
    </message>
    <message>
      <source>Y en la pantalla.</source>
      <translation>Y on the screen.</translation>
    </message>
    <message>
      <source>Fila de la rapidez</source>
      <translation>Row of the speed</translation>
    </message>
    <message>
      <source>V en la pantalla.</source>
      <translation>V on the screen.</translation>
    </message>
    <message>
      <source>Fila de la dirección del movimiento</source>
      <translation>Row of the direction of motion</translation>
    </message>
    <message>
      <source>O en la pantalla, en grados.</source>
      <translation>O on the screen, in degrees.</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form1</name>
    <message>
      <source>Aceptar</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Regresar</source>
      <translation>Back</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="es">
  <context>
    <name>activity</name>
    <message>
      <source>«%1»</source>
      <translation>«%1»</translation>
    </message>
    <message>
      <source>«%1…»</source>
      <translation>«%1…»</translation>
    </message>
    <message>
      <source>%1 está antes del primer %2; en una actividad con pasos, cada deslizador va dentro de un paso.</source>
      <translation>%1 és abans del primer %2; en una activitat amb passos, cada control lliscant va dins d'un pas.</translation>
    </message>
    <message>
      <source>falta el nombre del deslizador antes del signo «=».</source>
      <translation>falta el nom del control lliscant abans del signe «=».</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en su propia línea, %2.</source>
      <translation>el títol de l'activitat va abans del primer %1; el d'un pas va a la seva pròpia línia, %2.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en la parte que lo abre, %2.</source>
      <translation>el títol de l'activitat va abans del primer %1; el d'un pas va a la part que l'obre, %2.</translation>
    </message>
    <message>
      <source>la actividad ya tiene título, %1.</source>
      <translation>l'activitat ja té títol, %1.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en este paso, %2.</source>
      <translation>%1 ja té valor en aquest pas, %2.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en esta actividad, %2.</source>
      <translation>%1 ja té valor en aquesta activitat, %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave = valor», como %2.</source>
      <translation>%1 no té la forma «clau = valor», com ara %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave=valor», como %2.</source>
      <translation>%1 no té la forma «clau=valor», com ara %2.</translation>
    </message>
    <message>
      <source>%1 no abre un paso; un paso empieza con %2 o %3.</source>
      <translation>%1 no obre cap pas; un pas comença amb %2 o %3.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.</source>
      <translation>el text no és en UTF-8; deseu el fitxer amb la codificació UTF-8.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8.</source>
      <translation>el text no és en UTF-8.</translation>
    </message>
    <message>
      <source>%1 no es un carácter codificado válido: tras «%» van dos cifras hexadecimales.</source>
      <translation>%1 no és un caràcter codificat vàlid: després de «%» hi van dues xifres hexadecimals.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = 40»).</source>
      <translation>El fitxer no és una activitat de Balvento: cap línia no dona valor a un control lliscant (com ara «Vo1 = 40»).</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»).</source>
      <translation>L'enllaç no porta cap activitat de Balvento: no dona valor a cap control lliscant (com ara «Vo1=40»).</translation>
    </message>
    <message>
      <source>Y un error más.</source>
      <translation>I un error més.</translation>
    </message>
    <message>
      <source>Y %1 errores más.</source>
      <translation>I %1 errors més.</translation>
    </message>
    <message>
      <source>en la línea %1</source>
      <translation>a la línia %1</translation>
    </message>
    <message>
      <source>en la parte %1</source>
      <translation>a la part %1</translation>
    </message>
    <message>
      <source>«[paso]»</source>
      <translation>«[paso]»</translation>
    </message>
    <message>
      <source>«paso»</source>
      <translation>«paso»</translation>
    </message>
    <message>
      <source>«[paso Título del paso]»</source>
      <translation>«[paso Títol del pas]»</translation>
    </message>
    <message>
      <source>«paso=Título del paso»</source>
      <translation>«paso=Títol del pas»</translation>
    </message>
    <message>
      <source>«Vo1 = 40»</source>
      <translation>«Vo1 = 40»</translation>
    </message>
    <message>
      <source>«Vo1=40»</source>
      <translation>«Vo1=40»</translation>
    </message>
    <message>
      <source>Línea %1: %2</source>
      <translation>Línia %1: %2</translation>
    </message>
    <message>
      <source>Parte %1 del enlace: %2</source>
      <translation>Part %1 de l'enllaç: %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. Los nombres son %2.</source>
      <translation>%1 no és el nom de cap control lliscant. Els noms són %2.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 i %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. ¿%2?</source>
      <translation>%1 no és el nom de cap control lliscant. %2?</translation>
    </message>
    <message>
      <source>%1 o %2</source>
      <translation>%1 o %2</translation>
    </message>
    <message>
      <source>%1 no tiene valor; ha de ser un número entero.</source>
      <translation>%1 no té valor; ha de ser un nombre enter.</translation>
    </message>
    <message>
      <source>el valor de %1, %2, no es un número entero.</source>
      <translation>el valor de %1, %2, no és un nombre enter.</translation>
    </message>
    <message>
      <source>%1 va de %2 a %3; no puede valer %4.</source>
      <translation>%1 va de %2 a %3; no pot valer %4.</translation>
    </message>
    <message>
      <source>El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.</source>
      <translation>El fitxer ocupa més de 64 KiB, massa per ser una activitat de Balvento.</translation>
    </message>
    <message>
      <source>El archivo ya no existe: puede que se haya movido o borrado.</source>
      <translation>El fitxer ja no existeix: potser s'ha mogut o esborrat.</translation>
    </message>
    <message>
      <source>No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado.</source>
      <translation>No s'ha pogut llegir el fitxer: no hi ha permís per llegir-lo o el disc ha fallat.</translation>
    </message>
    <message>
      <source>No se ha abierto la actividad «%1»; los deslizadores siguen como estaban.</source>
      <translation>No s'ha obert l'activitat «%1»; els controls lliscants continuen com estaven.</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad válida; los deslizadores siguen como estaban.</source>
      <translation>L'enllaç no porta cap activitat vàlida; els controls lliscants continuen com estaven.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.</source>
      <translation>El fitxer no és una activitat de Balvento: no és un text, sinó dades binàries.</translation>
    </message>
    <message>
      <source>El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB.</source>
      <translation>L'enllaç és massa llarg per ser una activitat de Balvento: passa de 64 KiB.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityIo</name>
    <message>
      <source>Actividad %1</source>
      <translation>Activitat %1</translation>
    </message>
    <message>
      <source>%1 Paso %2 de %3.</source>
      <translation>%1 Pas %2 de %3.</translation>
    </message>
    <message>
      <source>No se ha guardado la actividad en «%1»: no se ha podido escribir (no hay permiso para escribir en esa carpeta o el disco está lleno). Si el archivo ya existía, sigue como estaba.</source>
      <translation>No s'ha desat l'activitat a «%1»: no s'ha pogut escriure (no hi ha permís per escriure en aquesta carpeta o el disc és ple). Si el fitxer ja existia, continua com estava.</translation>
    </message>
  </context>
  <context>
    <name>balvento::CommandLine</name>
    <message>
      <source>Balvento: dos proyectiles, con y sin resistencia del aire.
Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los deslizadores del primer paso de la actividad.</source>
      <translation>Balvento: dos projectils, amb resistència de l'aire i sense.
Amb un FITXER d'activitat (*.balvento), obre la pantalla de simulació amb els controls lliscants del primer pas de l'activitat.</translation>
    </message>
    <message>
      <source>Muestra esta ayuda y termina.</source>
      <translation>Mostra aquesta ajuda i acaba.</translation>
    </message>
    <message>
      <source>Muestra la versión del programa y termina.</source>
      <translation>Mostra la versió del programa i acaba.</translation>
    </message>
    <message>
      <source>Escribe en la salida estándar, como CSV, la tabla de valores del primer paso de la actividad ARCHIVO, sin abrir ninguna ventana.</source>
      <translation>Escriu a la sortida estàndard, com a CSV, la taula de valors del primer pas de l'activitat FITXER, sense obrir cap finestra.</translation>
    </message>
    <message>
      <source>ARCHIVO</source>
      <translation>FITXER</translation>
    </message>
    <message>
      <source>Con --table: los segundos entre filas, 0,1; 0,2; 0,5; 1; 2 o 5 (sin él, el primero que da 40 filas o menos).</source>
      <translation>Amb --table: els segons entre files, 0,1; 0,2; 0,5; 1; 2 o 5 (sense aquesta opció, el primer que dona 40 files o menys).</translation>
    </message>
    <message>
      <source>La actividad que se abre al empezar (*.balvento).</source>
      <translation>L'activitat que s'obre en començar (*.balvento).</translation>
    </message>
    <message>
      <source>[ARCHIVO]</source>
      <translation>[FITXER]</translation>
    </message>
    <message>
      <source>%1: se abre una sola actividad; sobra «%2».
</source>
      <translation>%1: s'obre una sola activitat; sobra «%2».
</translation>
    </message>
    <message>
      <source>%1: --interval va con --table.
</source>
      <translation>%1: --interval va amb --table.
</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form2</name>
    <message>
      <source>Continuar</source>
      <translation>Continuar</translation>
    </message>
    <message>
      <source>Salir</source>
      <translation>Sortir</translation>
    </message>
  </context>
  <context>
    <name>balvento::ResultCommands</name>
    <message>
      <source>Tabla de valores</source>
      <translation>Taula de valors</translation>
    </message>
    <message>
      <source>Los valores del último cálculo a intervalos regulares y en cada suceso (Ctrl+T). Pulse Aceptar primero.</source>
      <translation>Els valors de l'últim càlcul a intervals regulars i a cada esdeveniment (Ctrl+T). Premeu Acceptar primer.</translation>
    </message>
    <message>
      <source>Copiar gráfico</source>
      <translation>Copiar el gràfic</translation>
    </message>
    <message>
      <source>Copia el gráfico como imagen, para pegarlo en un documento.</source>
      <translation>Copia el gràfic com a imatge, per enganxar-lo en un document.</translation>
    </message>
    <message>
      <source>Guardar gráfico...</source>
      <translation>Desar el gràfic...</translation>
    </message>
    <message>
      <source>Guarda el gráfico como imagen PNG.</source>
      <translation>Desa el gràfic com a imatge PNG.</translation>
    </message>
    <message>
      <source>Guardar el gráfico</source>
      <translation>Desar el gràfic</translation>
    </message>
    <message>
      <source>grafico-de-trayectorias.png</source>
      <translation>grafic-de-trajectories.png</translation>
    </message>
    <message>
      <source>Imágenes PNG (*.png)</source>
      <translation>Imatges PNG (*.png)</translation>
    </message>
    <message>
      <source>el gráfico</source>
      <translation>el gràfic</translation>
    </message>
  </context>
  <context>
    <name>balvento::SavedFile</name>
    <message>
      <source>no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya permiso para escribir en ella</source>
      <translation>no s'ha pogut crear el fitxer en aquesta carpeta: potser no existeix o no hi ha permís per escriure-hi</translation>
    </message>
    <message>
      <source>no se ha podido poner el archivo nuevo en lugar del anterior</source>
      <translation>no s'ha pogut posar el fitxer nou en lloc de l'anterior</translation>
    </message>
    <message>
      <source>no se ha podido escribir entero: puede que el disco esté lleno o haya fallado</source>
      <translation>no s'ha pogut escriure sencer: potser el disc és ple o ha fallat</translation>
    </message>
    <message>
      <source>No se ha guardado %1 en «%2»: %3. Si ya había un archivo con ese nombre, sigue como estaba.</source>
      <translation>No s'ha desat %1 a «%2»: %3. Si ja hi havia un fitxer amb aquest nom, continua com estava.</translation>
    </message>
    <message>
      <source>Balvento. No se ha guardado.</source>
      <translation>Balvento. No s'ha desat.</translation>
    </message>
  </context>
  <context>
    <name>balvento::SimulationMenu</name>
    <message>
      <source>Actividades de la guía</source>
      <translation>Activitats de la guia</translation>
    </message>
    <message>
      <source>Abrir actividad...</source>
      <translation>Obrir una activitat...</translation>
    </message>
    <message>
      <source>Guardar actividad...</source>
      <translation>Desar l'activitat...</translation>
    </message>
    <message>
      <source>Copiar enlace</source>
      <translation>Copiar l'enllaç</translation>
    </message>
    <message>
      <source>Paso siguiente</source>
      <translation>Pas següent</translation>
    </message>
    <message>
      <source>Paso anterior</source>
      <translation>Pas anterior</translation>
    </message>
  </context>
  <context>
    <name>balvento::TableCommand</name>
    <message>
      <source> y </source>
      <translation> i </translation>
    </message>
    <message>
      <source>El intervalo «%1» no es ninguno de %2 segundos.</source>
      <translation>L'interval «%1» no és cap de %2 segons.</translation>
    </message>
    <message>
      <source>El primer paso no dibuja trayectorias, así que no tiene tabla de valores: %1.</source>
      <translation>El primer pas no dibuixa trajectòries, de manera que no té taula de valors: %1.</translation>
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
      <translation>Valors de l'últim Acceptar que va dibuixar. Projectil 1 (blau): %1. Projectil 2 (vermell): %2. Fins a t %3. Una fila cada %4 i una a cada esdeveniment.</translation>
    </message>
    <message>
      <source>&amp;Intervalo entre filas:</source>
      <translation>&amp;Interval entre files:</translation>
    </message>
    <message>
      <source>&amp;Copiar</source>
      <translation>&amp;Copiar</translation>
    </message>
    <message>
      <source>Copia lo seleccionado para pegarlo en una hoja de cálculo (Ctrl+C; Ctrl+A selecciona toda la tabla).</source>
      <translation>Copia el que s'ha seleccionat per enganxar-ho en un full de càlcul (Ctrl+C; Ctrl+A selecciona tota la taula).</translation>
    </message>
    <message>
      <source>&amp;Guardar CSV...</source>
      <translation>&amp;Desar en CSV...</translation>
    </message>
    <message>
      <source>Guarda la tabla entera como archivo CSV, que abre una hoja de cálculo.</source>
      <translation>Desa la taula sencera com a fitxer CSV, que obre un full de càlcul.</translation>
    </message>
    <message>
      <source>Tabla de valores</source>
      <translation>Taula de valors</translation>
    </message>
    <message>
      <source>la tabla de valores</source>
      <translation>la taula de valors</translation>
    </message>
    <message>
      <source>Guardar la tabla de valores</source>
      <translation>Desar la taula de valors</translation>
    </message>
    <message>
      <source>tabla-de-valores.csv</source>
      <translation>taula-de-valors.csv</translation>
    </message>
    <message>
      <source>Archivos CSV (*.csv)</source>
      <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
      <source>Balvento. Tabla de valores.</source>
      <translation>Balvento. Taula de valors.</translation>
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
      <translation>cap</translation>
    </message>
    <message>
      <source>sin lanzar todavía</source>
      <translation>encara sense llançar</translation>
    </message>
    <message>
      <source>%1 en el instante %2, %3</source>
      <translation>%1 a l'instant %2, %3</translation>
    </message>
    <message>
      <source>%1, en %2</source>
      <translation>%1, en %2</translation>
    </message>
  </context>
  <context>
    <name>readout</name>
    <message>
      <source>posición horizontal</source>
      <translation>posició horitzontal</translation>
    </message>
    <message>
      <source>altura</source>
      <translation>alçada</translation>
    </message>
    <message>
      <source>rapidez</source>
      <translation>rapidesa</translation>
    </message>
    <message>
      <source>dirección</source>
      <translation>direcció</translation>
    </message>
    <message>
      <source>grados</source>
      <translation>graus</translation>
    </message>
    <message>
      <source>instante</source>
      <translation>instant</translation>
    </message>
    <message>
      <source>velocidad horizontal</source>
      <translation>velocitat horitzontal</translation>
    </message>
    <message>
      <source>velocidad vertical</source>
      <translation>velocitat vertical</translation>
    </message>
    <message>
      <source>suceso</source>
      <translation>esdeveniment</translation>
    </message>
  </context>
  <context>
    <name>valueTable</name>
    <message>
      <source>suceso</source>
      <translation>esdeveniment</translation>
    </message>
    <message>
      <source>%1 del proyectil %2</source>
      <translation>%1 del projectil %2</translation>
    </message>
    <message>
      <source>lanzamiento %1</source>
      <translation>llançament %1</translation>
    </message>
    <message>
      <source>altura máxima %1</source>
      <translation>alçada màxima %1</translation>
    </message>
    <message>
      <source>vuelve a la altura de lanzamiento %1</source>
      <translation>torna a l'alçada de llançament %1</translation>
    </message>
    <message>
      <source>final</source>
      <translation>final</translation>
    </message>
  </context>
</TS>

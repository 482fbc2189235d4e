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
    <name>balvento::AccessibleTexts</name>
    <message>
      <source>Muestra el valor del control de su izquierda.</source>
      <translation>Mostra el valor del control de la seva esquerra.</translation>
    </message>
    <message>
      <source>Pantalla de simulación.</source>
      <translation>Pantalla de simulació.</translation>
    </message>
    <message>
      <source>Dibuja el vuelo y escribe el resultado.</source>
      <translation>Dibuixa el vol i escriu el resultat.</translation>
    </message>
    <message>
      <source>Vuelve a la pantalla de título.</source>
      <translation>Torna a la pantalla de títol.</translation>
    </message>
    <message>
      <source>Gráfico de las trayectorias</source>
      <translation>Gràfic de les trajectòries</translation>
    </message>
    <message>
      <source>Pantalla de título de Balvento.</source>
      <translation>Pantalla de títol de Balvento.</translation>
    </message>
    <message>
      <source>Emblema de Balvento</source>
      <translation>Emblema de Balvento</translation>
    </message>
    <message>
      <source>Dos proyectiles, uno azul y otro rojo, que salen de un cañón.</source>
      <translation>Dos projectils, un de blau i un de vermell, que surten d'un canó.</translation>
    </message>
    <message>
      <source>El fabricante.</source>
      <translation>El fabricant.</translation>
    </message>
    <message>
      <source>El programa.</source>
      <translation>El programa.</translation>
    </message>
    <message>
      <source>El autor.</source>
      <translation>L'autor.</translation>
    </message>
    <message>
      <source>Pasa a la pantalla de simulación.</source>
      <translation>Passa a la pantalla de simulació.</translation>
    </message>
    <message>
      <source>Cierra el programa.</source>
      <translation>Tanca el programa.</translation>
    </message>
    <message>
      <source>de %1 en %1</source>
      <translation>de %1 en %1</translation>
    </message>
    <message>
      <source>De %1 a %2, las flechas %3.</source>
      <translation>De %1 a %2, les fletxes %3.</translation>
    </message>
    <message>
      <source>Números enteros de %1 a %2.</source>
      <translation>Nombres enters de %1 a %2.</translation>
    </message>
    <message>
      <source>Las flechas, %1. Re Pág, Av Pág o un clic en la barra, %2. Inicio y Fin, a los extremos.</source>
      <translation>Les fletxes, %1. Re Pàg, Av Pàg o un clic a la barra, %2. Inici i Fi, als extrems.</translation>
    </message>
    <message>
      <source>La rueda del ratón, o Control con las flechas, de uno en uno.</source>
      <translation>La roda del ratolí, o Control amb les fletxes, d'un en un.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 i %2</translation>
    </message>
    <message>
      <source>%1 del proyectil %2 en el instante final</source>
      <translation>%1 del projectil %2 a l'instant final</translation>
    </message>
    <message>
      <source>Vacío hasta que Aceptar dibuja en él.</source>
      <translation>Buit fins que Acceptar hi dibuixa.</translation>
    </message>
    <message>
      <source>Todavía no hay resultado. Aceptar lo calcula.</source>
      <translation>Encara no hi ha resultat. Acceptar el calcula.</translation>
    </message>
    <message>
      <source>Se escribe al pulsar Aceptar.</source>
      <translation>S'escriu en prémer Acceptar.</translation>
    </message>
    <message>
      <source>horizontal %1 altura %2</source>
      <translation>horitzontal %1 alçada %2</translation>
    </message>
    <message>
      <source>La curva %1 tapa entera la %2.</source>
      <translation>La corba %1 tapa sencera la %2.</translation>
    </message>
    <message>
      <source>La curva %1 no se ve dentro del gráfico.</source>
      <translation>La corba %1 no es veu dins del gràfic.</translation>
    </message>
    <message>
      <source>sale del gráfico en %1 y %2</source>
      <translation>surt del gràfic a %1 i %2</translation>
    </message>
    <message>
      <source>acaba bajo la %1, en %2 y %3</source>
      <translation>acaba sota la %1, a %2 i %3</translation>
    </message>
    <message>
      <source>acaba en %1 y %2</source>
      <translation>acaba a %1 i %2</translation>
    </message>
    <message>
      <source>Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en vertical de %3 a %4.</source>
      <translation>Cap trajectòria, només els eixos. En horitzontal de %1 a %2, en vertical de %3 a %4.</translation>
    </message>
    <message>
      <source>La %1 sale de %2 y %3.</source>
      <translation>La %1 surt de %2 i %3.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más y llega %3 más lejos.</source>
      <translation>La %1 puja %2 més i arriba %3 més lluny.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más</source>
      <translation>La %1 puja %2 més</translation>
    </message>
    <message>
      <source>Las dos suben igual</source>
      <translation>Totes dues pugen igual</translation>
    </message>
    <message>
      <source>la %1 llega %2 más lejos</source>
      <translation>la %1 arriba %2 més lluny</translation>
    </message>
    <message>
      <source>llegan igual de lejos</source>
      <translation>arriben igual de lluny</translation>
    </message>
    <message>
      <source>%1, %2.</source>
      <translation>%1, %2.</translation>
    </message>
    <message>
      <source>Las dos salen de %1, la azul %2, la roja %3.</source>
      <translation>Totes dues surten de %1, la blava %2, la vermella %3.</translation>
    </message>
    <message>
      <source>La azul sale de %1 y %2, la roja sale de %3 y %4 y %5.</source>
      <translation>La blava surt de %1 i %2, la vermella surt de %3 i %4 i %5.</translation>
    </message>
    <message>
      <source>Curva %1 del proyectil %2, %3</source>
      <translation>Corba %1 del projectil %2, %3</translation>
    </message>
    <message>
      <source>sale de %1.</source>
      <translation>surt de %1.</translation>
    </message>
    <message>
      <source>lo más alto en %1.</source>
      <translation>el punt més alt a %1.</translation>
    </message>
    <message>
      <source>vuelve a su altura de lanzamiento en horizontal %1.</source>
      <translation>torna a la seva alçada de llançament a horitzontal %1.</translation>
    </message>
    <message>
      <source>horizontal</source>
      <translation>horitzontal</translation>
    </message>
    <message>
      <source>de izquierda a derecha</source>
      <translation>d'esquerra a dreta</translation>
    </message>
    <message>
      <source>vertical</source>
      <translation>vertical</translation>
    </message>
    <message>
      <source>de arriba abajo</source>
      <translation>de dalt a baix</translation>
    </message>
    <message>
      <source>sale del gráfico en %1.</source>
      <translation>surt del gràfic a %1.</translation>
    </message>
    <message>
      <source>acaba bajo la curva %1, en %2.</source>
      <translation>acaba sota la corba %1, a %2.</translation>
    </message>
    <message>
      <source>acaba en %1.</source>
      <translation>acaba a %1.</translation>
    </message>
    <message>
      <source>azul</source>
      <translation>blava</translation>
    </message>
    <message>
      <source>roja</source>
      <translation>vermella</translation>
    </message>
    <message>
      <source>Eje %1, de %2 a %3, seis números %4.</source>
      <translation>Eix %1, de %2 a %3, sis nombres %4.</translation>
    </message>
    <message>
      <source>Número %1 del eje %2, %3.</source>
      <translation>Nombre %1 de l'eix %2, %3.</translation>
    </message>
    <message>
      <source>los dos proyectiles se lanzan en el instante final o después</source>
      <translation>els dos projectils es llancen a l'instant final o després</translation>
    </message>
    <message>
      <source>el proyectil %1 se lanza en el instante final o después</source>
      <translation>el projectil %1 es llança a l'instant final o després</translation>
    </message>
    <message>
      <source>el gráfico no tendría ni anchura ni altura</source>
      <translation>el gràfic no tindria ni amplada ni alçada</translation>
    </message>
    <message>
      <source>el gráfico no tendría anchura, pues todo está en la misma posición horizontal</source>
      <translation>el gràfic no tindria amplada, perquè tot és a la mateixa posició horitzontal</translation>
    </message>
    <message>
      <source>el gráfico no tendría altura, pues todo está a la misma altura</source>
      <translation>el gràfic no tindria alçada, perquè tot és a la mateixa alçada</translation>
    </message>
    <message>
      <source>los dos proyectiles tienen resistencia del aire y masa 0</source>
      <translation>els dos projectils tenen resistència de l'aire i massa 0</translation>
    </message>
    <message>
      <source>el proyectil %1 tiene resistencia del aire y masa 0</source>
      <translation>el projectil %1 té resistència de l'aire i massa 0</translation>
    </message>
    <message>
      <source>Las flechas arriba y abajo pasan de una curva a otra y a los ejes. Las flechas izquierda y derecha recorren sus puntos y sus números.</source>
      <translation>Les fletxes amunt i avall passen d'una corba a l'altra i als eixos. Les fletxes esquerra i dreta en recorren els punts i els nombres.</translation>
    </message>
    <message>
      <source>sin resultado todavía</source>
      <translation>encara sense resultat</translation>
    </message>
    <message>
      <source>%1 en la pantalla, con un decimal.</source>
      <translation>%1 a la pantalla, amb un decimal.</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <translation>%1 %2</translation>
    </message>
    <message>
      <source>Proyectil %1, %2.</source>
      <translation>Projectil %1, %2.</translation>
    </message>
    <message>
      <source>Resultado en el instante final. %1 %2</source>
      <translation>Resultat a l'instant final. %1 %2</translation>
    </message>
    <message>
      <source>No se ha dibujado nada, porque %1. La pantalla sigue como estaba.</source>
      <translation>No s'ha dibuixat res, perquè %1. La pantalla continua com estava.</translation>
    </message>
    <message>
      <source>Solo se han dibujado los ejes, sin trayectorias, porque %1. La lectura sigue como estaba.</source>
      <translation>Només s'han dibuixat els eixos, sense trajectòries, perquè %1. La lectura continua com estava.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityCommands</name>
    <message>
      <source>actividad.balvento</source>
      <translation>activitat.balvento</translation>
    </message>
    <message>
      <source>Actividades de Balvento (*.balvento)</source>
      <translation>Activitats de Balvento (*.balvento)</translation>
    </message>
    <message>
      <source>del enlace</source>
      <translation>de l'enllaç</translation>
    </message>
    <message>
      <source>Abrir actividad</source>
      <translation>Obrir una activitat</translation>
    </message>
    <message>
      <source>Guardar actividad</source>
      <translation>Desar l'activitat</translation>
    </message>
    <message>
      <source>Actividad guardada en «%1».</source>
      <translation>Activitat desada a «%1».</translation>
    </message>
    <message>
      <source>Enlace de la actividad copiado.</source>
      <translation>S'ha copiat l'enllaç de l'activitat.</translation>
    </message>
    <message>
      <source>No hay abierta ninguna actividad con pasos.</source>
      <translation>No hi ha oberta cap activitat amb passos.</translation>
    </message>
    <message>
      <source>Es el último paso. %1</source>
      <translation>És l'últim pas. %1</translation>
    </message>
    <message>
      <source>Es el primer paso. %1</source>
      <translation>És el primer pas. %1</translation>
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
    <name>balvento::Controls</name>
    <message>
      <source>Tiempo de lanzamiento del proyectil 1</source>
      <translation>Temps de llançament del projectil 1</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 1.</source>
      <translation>to a la pantalla, l'instant en què surt el projectil 1.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 1</source>
      <translation>Valor del temps de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Posició horitzontal de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Xo en la pantalla, desde dónde sale a lo largo del eje horizontal.</source>
      <translation>Xo a la pantalla, des d'on surt al llarg de l'eix horitzontal.</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Valor de la posició horitzontal de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 1</source>
      <translation>Alçada de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Yo en la pantalla, la posición vertical desde la que sale.</source>
      <translation>Yo a la pantalla, la posició vertical des de la qual surt.</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 1</source>
      <translation>Valor de l'alçada de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 1</source>
      <translation>Rapidesa de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Vo en la pantalla, la rapidez con la que sale.</source>
      <translation>Vo a la pantalla, la rapidesa amb què surt.</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 1</source>
      <translation>Valor de la rapidesa de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 1</source>
      <translation>Angle de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo.</source>
      <translation>Oo a la pantalla, en graus. 0 és horitzontal, 90 cap amunt i -90 cap avall.</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 1</source>
      <translation>Valor de l'angle de llançament del projectil 1</translation>
    </message>
    <message>
      <source>Tiempo de lanzamiento del proyectil 2</source>
      <translation>Temps de llançament del projectil 2</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 2.</source>
      <translation>to a la pantalla, l'instant en què surt el projectil 2.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 2</source>
      <translation>Valor del temps de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Posició horitzontal de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Valor de la posició horitzontal de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 2</source>
      <translation>Alçada de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 2</source>
      <translation>Valor de l'alçada de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 2</source>
      <translation>Rapidesa de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 2</source>
      <translation>Valor de la rapidesa de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 2</source>
      <translation>Angle de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 2</source>
      <translation>Valor de l'angle de llançament del projectil 2</translation>
    </message>
    <message>
      <source>Masa del proyectil 1</source>
      <translation>Massa del projectil 1</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 1.</source>
      <translation>m a la pantalla, a la fila del projectil 1.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 1</source>
      <translation>Valor de la massa del projectil 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Coeficient de resistència de l'aire del projectil 1</translation>
    </message>
    <message>
      <source>C1 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C1 a la pantalla. 0 és sense resistència de l'aire.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Valor del coeficient de resistència de l'aire del projectil 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Coeficient de resistència de l'aire del projectil 2</translation>
    </message>
    <message>
      <source>C2 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C2 a la pantalla. 0 és sense resistència de l'aire.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Valor del coeficient de resistència de l'aire del projectil 2</translation>
    </message>
    <message>
      <source>Tiempo final, común a los dos proyectiles</source>
      <translation>Temps final, comú als dos projectils</translation>
    </message>
    <message>
      <source>t en la pantalla, el instante en que termina la simulación y al que se refieren X, Y, V y O.</source>
      <translation>t a la pantalla, l'instant en què acaba la simulació i al qual es refereixen X, Y, V i O.</translation>
    </message>
    <message>
      <source>Valor del tiempo final</source>
      <translation>Valor del temps final</translation>
    </message>
    <message>
      <source>Masa del proyectil 2</source>
      <translation>Massa del projectil 2</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 2.</source>
      <translation>m a la pantalla, a la fila del projectil 2.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 2</source>
      <translation>Valor de la massa del projectil 2</translation>
    </message>
    <message>
      <source>to, tiempo de lanzamiento</source>
      <translation>to, temps de llançament</translation>
    </message>
    <message>
      <source>Encabeza la columna de los proyectiles 1 y 2.</source>
      <translation>Encapçala la columna dels projectils 1 i 2.</translation>
    </message>
    <message>
      <source>Xo, posición horizontal de lanzamiento</source>
      <translation>Xo, posició horitzontal de llançament</translation>
    </message>
    <message>
      <source>Yo, altura de lanzamiento</source>
      <translation>Yo, alçada de llançament</translation>
    </message>
    <message>
      <source>Vo, rapidez de lanzamiento</source>
      <translation>Vo, rapidesa de llançament</translation>
    </message>
    <message>
      <source>Oo, ángulo de lanzamiento, en grados</source>
      <translation>Oo, angle de llançament, en graus</translation>
    </message>
    <message>
      <source>Fila del proyectil 1</source>
      <translation>Fila del projectil 1</translation>
    </message>
    <message>
      <source>Azul, como su trayectoria.</source>
      <translation>Blava, com la seva trajectòria.</translation>
    </message>
    <message>
      <source>Fila del proyectil 2</source>
      <translation>Fila del projectil 2</translation>
    </message>
    <message>
      <source>Roja, como su trayectoria.</source>
      <translation>Vermella, com la seva trajectòria.</translation>
    </message>
    <message>
      <source>m, masa</source>
      <translation>m, massa</translation>
    </message>
    <message>
      <source>Encabeza la columna de las masas.</source>
      <translation>Encapçala la columna de les masses.</translation>
    </message>
    <message>
      <source>C1, coeficiente de resistencia del aire del proyectil 1</source>
      <translation>C1, coeficient de resistència de l'aire del projectil 1</translation>
    </message>
    <message>
      <source>Encabeza el control de debajo.</source>
      <translation>Encapçala el control de sota.</translation>
    </message>
    <message>
      <source>C2, coeficiente de resistencia del aire del proyectil 2</source>
      <translation>C2, coeficient de resistència de l'aire del projectil 2</translation>
    </message>
    <message>
      <source>t, tiempo final, común a los dos proyectiles</source>
      <translation>t, temps final, comú als dos projectils</translation>
    </message>
    <message>
      <source>Fila de la masa y la resistencia del proyectil 1</source>
      <translation>Fila de la massa i la resistència del projectil 1</translation>
    </message>
    <message>
      <source>En ella están también C2 y t.</source>
      <translation>També hi ha C2 i t.</translation>
    </message>
    <message>
      <source>Fila de la masa del proyectil 2</source>
      <translation>Fila de la massa del projectil 2</translation>
    </message>
    <message>
      <source>Columna del proyectil 1</source>
      <translation>Columna del projectil 1</translation>
    </message>
    <message>
      <source>Columna del proyectil 2</source>
      <translation>Columna del projectil 2</translation>
    </message>
    <message>
      <source>Fila de la posición horizontal</source>
      <translation>Fila de la posició horitzontal</translation>
    </message>
    <message>
      <source>X en la pantalla.</source>
      <translation>X a la pantalla.</translation>
    </message>
    <message>
      <source>Fila de la altura</source>
      <translation>Fila de l'alçada</translation>
    </message>
    <message>
      <source>Y en la pantalla.</source>
      <translation>Y a la pantalla.</translation>
    </message>
    <message>
      <source>Fila de la rapidez</source>
      <translation>Fila de la rapidesa</translation>
    </message>
    <message>
      <source>V en la pantalla.</source>
      <translation>V a la pantalla.</translation>
    </message>
    <message>
      <source>Fila de la dirección del movimiento</source>
      <translation>Fila de la direcció del moviment</translation>
    </message>
    <message>
      <source>O en la pantalla, en grados.</source>
      <translation>O a la pantalla, en graus.</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form1</name>
    <message>
      <source>Aceptar</source>
      <translation>Acceptar</translation>
    </message>
    <message>
      <source>Regresar</source>
      <translation>Tornar</translation>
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

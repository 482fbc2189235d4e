<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es">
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
      <translation>%1 lehen %2 lerroaren aurretik dago; urratsak dituen jarduera batean, graduatzaile bakoitza urrats baten barruan doa.</translation>
    </message>
    <message>
      <source>falta el nombre del deslizador antes del signo «=».</source>
      <translation>graduatzailearen izena falta da «=» ikurraren aurretik.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en su propia línea, %2.</source>
      <translation>jardueraren izenburua lehen %1 lerroaren aurretik doa; urrats batena bere lerroan doa, %2.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en la parte que lo abre, %2.</source>
      <translation>jardueraren izenburua lehen %1 zatiaren aurretik doa; urrats batena hura irekitzen duen zatian doa, %2.</translation>
    </message>
    <message>
      <source>la actividad ya tiene título, %1.</source>
      <translation>jarduerak badu izenburua, %1.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en este paso, %2.</source>
      <translation>%1 graduatzaileak badu balioa urrats honetan, %2.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en esta actividad, %2.</source>
      <translation>%1 graduatzaileak badu balioa jarduera honetan, %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave = valor», como %2.</source>
      <translation>%1 ez dago «gakoa = balioa» eran, %2 bezala.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave=valor», como %2.</source>
      <translation>%1 ez dago «gakoa=balioa» eran, %2 bezala.</translation>
    </message>
    <message>
      <source>%1 no abre un paso; un paso empieza con %2 o %3.</source>
      <translation>%1 lerroak ez du urratsik irekitzen; urrats bat %2 edo %3 erabiliz hasten da.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.</source>
      <translation>testua ez dago UTF-8 kodeketan; gorde fitxategia UTF-8 kodeketarekin.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8.</source>
      <translation>testua ez dago UTF-8 kodeketan.</translation>
    </message>
    <message>
      <source>%1 no es un carácter codificado válido: tras «%» van dos cifras hexadecimales.</source>
      <translation>%1 ez da baliozko karaktere kodetu bat: «%» ikurraren ondoren bi zifra hamaseitar doaz.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = 40»).</source>
      <translation>Fitxategia ez da Balvento jarduera bat: lerro batek ere ez dio baliorik ematen graduatzaile bati («Vo1 = 40» bezala).</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»).</source>
      <translation>Estekak ez dakar Balvento jarduerarik: ez dio baliorik ematen graduatzaileei («Vo1=40» bezala).</translation>
    </message>
    <message>
      <source>Y un error más.</source>
      <translation>Eta akats bat gehiago.</translation>
    </message>
    <message>
      <source>Y %1 errores más.</source>
      <translation>Eta beste %1 akats.</translation>
    </message>
    <message>
      <source>en la línea %1</source>
      <translation>%1. lerroan</translation>
    </message>
    <message>
      <source>en la parte %1</source>
      <translation>%1. zatian</translation>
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
      <translation>«[paso Urratsaren izenburua]»</translation>
    </message>
    <message>
      <source>«paso=Título del paso»</source>
      <translation>«paso=Urratsaren izenburua»</translation>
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
      <translation>%1. lerroa: %2</translation>
    </message>
    <message>
      <source>Parte %1 del enlace: %2</source>
      <translation>Estekaren %1. zatia: %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. Los nombres son %2.</source>
      <translation>%1 ez da inongo graduatzaileren izena. Izenak hauek dira: %2.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 eta %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. ¿%2?</source>
      <translation>%1 ez da inongo graduatzaileren izena. %2?</translation>
    </message>
    <message>
      <source>%1 o %2</source>
      <translation>%1 edo %2</translation>
    </message>
    <message>
      <source>%1 no tiene valor; ha de ser un número entero.</source>
      <translation>%1 graduatzaileak ez du baliorik; zenbaki oso bat izan behar du.</translation>
    </message>
    <message>
      <source>el valor de %1, %2, no es un número entero.</source>
      <translation>%1 graduatzailearen balioa, %2, ez da zenbaki osoa.</translation>
    </message>
    <message>
      <source>%1 va de %2 a %3; no puede valer %4.</source>
      <translation>%1 graduatzailea %2 eta %3 artekoa da; ezin du %4 balio.</translation>
    </message>
    <message>
      <source>El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.</source>
      <translation>Fitxategiak 64 KiB baino gehiago hartzen ditu, gehiegi Balvento jarduera bat izateko.</translation>
    </message>
    <message>
      <source>El archivo ya no existe: puede que se haya movido o borrado.</source>
      <translation>Fitxategia ez dago jada: agian lekuz aldatu edo ezabatu egin da.</translation>
    </message>
    <message>
      <source>No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado.</source>
      <translation>Ezin izan da fitxategia irakurri: ez dago hura irakurtzeko baimenik edo diskoak huts egin du.</translation>
    </message>
    <message>
      <source>No se ha abierto la actividad «%1»; los deslizadores siguen como estaban.</source>
      <translation>Ez da «%1» jarduera ireki; graduatzaileak lehen bezala daude.</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad válida; los deslizadores siguen como estaban.</source>
      <translation>Estekak ez dakar baliozko jarduerarik; graduatzaileak lehen bezala daude.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.</source>
      <translation>Fitxategia ez da Balvento jarduera bat: ez da testua, datu bitarrak baizik.</translation>
    </message>
    <message>
      <source>El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB.</source>
      <translation>Esteka luzeegia da Balvento jarduera bat izateko: 64 KiB baino gehiago ditu.</translation>
    </message>
  </context>
  <context>
    <name>balvento::AccessibleTexts</name>
    <message>
      <source>Muestra el valor del control de su izquierda.</source>
      <translation>Ezkerreko kontrolaren balioa erakusten du.</translation>
    </message>
    <message>
      <source>Pantalla de simulación.</source>
      <translation>Simulazio-pantaila.</translation>
    </message>
    <message>
      <source>Dibuja el vuelo y escribe el resultado.</source>
      <translation>Hegaldia marrazten du eta emaitza idazten du.</translation>
    </message>
    <message>
      <source>Vuelve a la pantalla de título.</source>
      <translation>Izenburu-pantailara itzultzen da.</translation>
    </message>
    <message>
      <source>Gráfico de las trayectorias</source>
      <translation>Ibilbideen grafikoa</translation>
    </message>
    <message>
      <source>Pantalla de título de Balvento.</source>
      <translation>Balventoren izenburu-pantaila.</translation>
    </message>
    <message>
      <source>Emblema de Balvento</source>
      <translation>Balventoren ikurra</translation>
    </message>
    <message>
      <source>Dos proyectiles, uno azul y otro rojo, que salen de un cañón.</source>
      <translation>Bi jaurtigai, bata urdina eta bestea gorria, kanoi batetik ateratzen direnak.</translation>
    </message>
    <message>
      <source>El fabricante.</source>
      <translation>Egilea.</translation>
    </message>
    <message>
      <source>El programa.</source>
      <translation>Programa.</translation>
    </message>
    <message>
      <source>El autor.</source>
      <translation>Autorea.</translation>
    </message>
    <message>
      <source>Pasa a la pantalla de simulación.</source>
      <translation>Simulazio-pantailara pasatzen da.</translation>
    </message>
    <message>
      <source>Cierra el programa.</source>
      <translation>Programa ixten du.</translation>
    </message>
    <message>
      <source>de %1 en %1</source>
      <translation>%1naka</translation>
    </message>
    <message>
      <source>De %1 a %2, las flechas %3.</source>
      <translation>%1etik %2ra, geziekin %3.</translation>
    </message>
    <message>
      <source>Números enteros de %1 a %2.</source>
      <translation>Zenbaki osoak, %1etik %2ra.</translation>
    </message>
    <message>
      <source>Las flechas, %1. Re Pág, Av Pág o un clic en la barra, %2. Inicio y Fin, a los extremos.</source>
      <translation>Geziak, %1. Orri-gora, Orri-behera edo barran klik bat, %2. Hasiera eta Amaiera, muturretara.</translation>
    </message>
    <message>
      <source>La rueda del ratón, o Control con las flechas, de uno en uno.</source>
      <translation>Saguaren gurpila, edo Ktrl geziekin, banan-banan.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 eta %2</translation>
    </message>
    <message>
      <source>%1 del proyectil %2 en el instante final</source>
      <translation>%2. jaurtigaiaren %1 amaierako unean</translation>
    </message>
    <message>
      <source>Vacío hasta que Aceptar dibuja en él.</source>
      <translation>Hutsik, Onartu-k bertan marraztu arte.</translation>
    </message>
    <message>
      <source>Todavía no hay resultado. Aceptar lo calcula.</source>
      <translation>Oraindik ez dago emaitzarik. Onartu-k kalkulatzen du.</translation>
    </message>
    <message>
      <source>Se escribe al pulsar Aceptar.</source>
      <translation>Onartu sakatzean idazten da.</translation>
    </message>
    <message>
      <source>horizontal %1 altura %2</source>
      <translation>horizontala %1 altuera %2</translation>
    </message>
    <message>
      <source>La curva %1 tapa entera la %2.</source>
      <translation>Kurba %1ak kurba %2a osorik estaltzen du.</translation>
    </message>
    <message>
      <source>La curva %1 no se ve dentro del gráfico.</source>
      <translation>Kurba %1a ez da grafikoaren barruan ikusten.</translation>
    </message>
    <message>
      <source>sale del gráfico en %1 y %2</source>
      <translation>grafikotik ateratzen da %1 eta %2 puntuan</translation>
    </message>
    <message>
      <source>acaba bajo la %1, en %2 y %3</source>
      <translation>%1aren azpian amaitzen da, %2 eta %3 puntuan</translation>
    </message>
    <message>
      <source>acaba en %1 y %2</source>
      <translation>%1 eta %2 puntuan amaitzen da</translation>
    </message>
    <message>
      <source>Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en vertical de %3 a %4.</source>
      <translation>Ibilbiderik ez, ardatzak bakarrik. Horizontalean %1etik %2ra, bertikalean %3tik %4ra.</translation>
    </message>
    <message>
      <source>La %1 sale de %2 y %3.</source>
      <translation>%1a %2 puntutik abiatzen da eta %3.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más y llega %3 más lejos.</source>
      <translation>%1a %2 gehiago igotzen da eta %3 urrunago iristen da.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más</source>
      <translation>%1a %2 gehiago igotzen da</translation>
    </message>
    <message>
      <source>Las dos suben igual</source>
      <translation>Biak berdin igotzen dira</translation>
    </message>
    <message>
      <source>la %1 llega %2 más lejos</source>
      <translation>%1a %2 urrunago iristen da</translation>
    </message>
    <message>
      <source>llegan igual de lejos</source>
      <translation>urruntasun berera iristen dira</translation>
    </message>
    <message>
      <source>%1, %2.</source>
      <translation>%1, %2.</translation>
    </message>
    <message>
      <source>Las dos salen de %1, la azul %2, la roja %3.</source>
      <translation>Biak %1 puntutik abiatzen dira, urdina %2, gorria %3.</translation>
    </message>
    <message>
      <source>La azul sale de %1 y %2, la roja sale de %3 y %4 y %5.</source>
      <translation>Urdina %1 puntutik abiatzen da eta %2, gorria %3 eta %4 puntutik abiatzen da eta %5.</translation>
    </message>
    <message>
      <source>Curva %1 del proyectil %2, %3</source>
      <translation>%2. jaurtigaiaren kurba %1a, %3</translation>
    </message>
    <message>
      <source>sale de %1.</source>
      <translation>%1 puntutik abiatzen da.</translation>
    </message>
    <message>
      <source>lo más alto en %1.</source>
      <translation>punturik altuena %1 puntuan.</translation>
    </message>
    <message>
      <source>vuelve a su altura de lanzamiento en horizontal %1.</source>
      <translation>bere jaurtiketa-altuerara itzultzen da horizontala %1 denean.</translation>
    </message>
    <message>
      <source>horizontal</source>
      <translation>horizontala</translation>
    </message>
    <message>
      <source>de izquierda a derecha</source>
      <translation>ezkerretik eskuinera</translation>
    </message>
    <message>
      <source>vertical</source>
      <translation>bertikala</translation>
    </message>
    <message>
      <source>de arriba abajo</source>
      <translation>goitik behera</translation>
    </message>
    <message>
      <source>sale del gráfico en %1.</source>
      <translation>grafikotik ateratzen da %1 puntuan.</translation>
    </message>
    <message>
      <source>acaba bajo la curva %1, en %2.</source>
      <translation>kurba %1aren azpian amaitzen da, %2 puntuan.</translation>
    </message>
    <message>
      <source>acaba en %1.</source>
      <translation>%1 puntuan amaitzen da.</translation>
    </message>
    <message>
      <source>azul</source>
      <translation>urdin</translation>
    </message>
    <message>
      <source>roja</source>
      <translation>gorri</translation>
    </message>
    <message>
      <source>Eje %1, de %2 a %3, seis números %4.</source>
      <translation>Ardatz %1, %2tik %3ra, sei zenbaki %4.</translation>
    </message>
    <message>
      <source>Número %1 del eje %2, %3.</source>
      <translation>Ardatz %2aren %1. zenbakia, %3.</translation>
    </message>
    <message>
      <source>los dos proyectiles se lanzan en el instante final o después</source>
      <translation>bi jaurtigaiak amaierako unean edo geroago jaurtitzen dira</translation>
    </message>
    <message>
      <source>el proyectil %1 se lanza en el instante final o después</source>
      <translation>%1. jaurtigaia amaierako unean edo geroago jaurtitzen da</translation>
    </message>
    <message>
      <source>el gráfico no tendría ni anchura ni altura</source>
      <translation>grafikoak ez luke ez zabalerarik ez altuerarik izango</translation>
    </message>
    <message>
      <source>el gráfico no tendría anchura, pues todo está en la misma posición horizontal</source>
      <translation>grafikoak ez luke zabalerarik izango, dena posizio horizontal berean baitago</translation>
    </message>
    <message>
      <source>el gráfico no tendría altura, pues todo está a la misma altura</source>
      <translation>grafikoak ez luke altuerarik izango, dena altuera berean baitago</translation>
    </message>
    <message>
      <source>los dos proyectiles tienen resistencia del aire y masa 0</source>
      <translation>bi jaurtigaiek dute airearen erresistentzia eta 0 masa</translation>
    </message>
    <message>
      <source>el proyectil %1 tiene resistencia del aire y masa 0</source>
      <translation>%1. jaurtigaiak airearen erresistentzia eta 0 masa ditu</translation>
    </message>
    <message>
      <source>Las flechas arriba y abajo pasan de una curva a otra y a los ejes. Las flechas izquierda y derecha recorren sus puntos y sus números.</source>
      <translation>Gora eta behera geziek kurba batetik bestera eta ardatzetara pasatzen dute. Ezker eta eskuin geziek haien puntuak eta zenbakiak zeharkatzen dituzte.</translation>
    </message>
    <message>
      <source>sin resultado todavía</source>
      <translation>oraindik emaitzarik gabe</translation>
    </message>
    <message>
      <source>%1 en la pantalla, con un decimal.</source>
      <translation>%1 pantailan, hamartar batekin.</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <translation>%1 %2</translation>
    </message>
    <message>
      <source>Proyectil %1, %2.</source>
      <translation>%1. jaurtigaia, %2.</translation>
    </message>
    <message>
      <source>Resultado en el instante final. %1 %2</source>
      <translation>Emaitza amaierako unean. %1 %2</translation>
    </message>
    <message>
      <source>No se ha dibujado nada, porque %1. La pantalla sigue como estaba.</source>
      <translation>Ez da ezer marraztu, zeren eta %1. Pantailak lehen bezala jarraitzen du.</translation>
    </message>
    <message>
      <source>Solo se han dibujado los ejes, sin trayectorias, porque %1. La lectura sigue como estaba.</source>
      <translation>Ardatzak baino ez dira marraztu, ibilbiderik gabe, zeren eta %1. Irakurketak lehen bezala jarraitzen du.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityCommands</name>
    <message>
      <source>actividad.balvento</source>
      <translation>jarduera.balvento</translation>
    </message>
    <message>
      <source>Actividades de Balvento (*.balvento)</source>
      <translation>Balvento jarduerak (*.balvento)</translation>
    </message>
    <message>
      <source>del enlace</source>
      <translation>estekakoa</translation>
    </message>
    <message>
      <source>Abrir actividad</source>
      <translation>Ireki jarduera</translation>
    </message>
    <message>
      <source>Guardar actividad</source>
      <translation>Gorde jarduera</translation>
    </message>
    <message>
      <source>Actividad guardada en «%1».</source>
      <translation>Jarduera «%1» fitxategian gorde da.</translation>
    </message>
    <message>
      <source>Enlace de la actividad copiado.</source>
      <translation>Jardueraren esteka kopiatu da.</translation>
    </message>
    <message>
      <source>No hay abierta ninguna actividad con pasos.</source>
      <translation>Ez dago urratsak dituen jarduerarik irekita.</translation>
    </message>
    <message>
      <source>Es el último paso. %1</source>
      <translation>Azken urratsa da. %1</translation>
    </message>
    <message>
      <source>Es el primer paso. %1</source>
      <translation>Lehen urratsa da. %1</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityIo</name>
    <message>
      <source>Actividad %1</source>
      <translation>%1 jarduera</translation>
    </message>
    <message>
      <source>%1 Paso %2 de %3.</source>
      <translation>%1 %2. urratsa, %3 guztira.</translation>
    </message>
    <message>
      <source>No se ha guardado la actividad en «%1»: no se ha podido escribir (no hay permiso para escribir en esa carpeta o el disco está lleno). Si el archivo ya existía, sigue como estaba.</source>
      <translation>Ez da jarduera «%1» fitxategian gorde: ezin izan da idatzi (ez dago karpeta horretan idazteko baimenik edo diskoa beteta dago). Fitxategia lehendik bazegoen, lehen bezala dago.</translation>
    </message>
  </context>
  <context>
    <name>balvento::CommandLine</name>
    <message>
      <source>Balvento: dos proyectiles, con y sin resistencia del aire.
Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los deslizadores del primer paso de la actividad.</source>
      <translation>Balvento: bi jaurtigai, airearen erresistentziarekin eta gabe.
Jarduera-FITXATEGI batekin (*.balvento), simulazio-pantaila irekitzen du jardueraren lehen urratseko graduatzaileekin.</translation>
    </message>
    <message>
      <source>Muestra esta ayuda y termina.</source>
      <translation>Laguntza hau erakusten du eta amaitu egiten da.</translation>
    </message>
    <message>
      <source>Muestra la versión del programa y termina.</source>
      <translation>Programaren bertsioa erakusten du eta amaitu egiten da.</translation>
    </message>
    <message>
      <source>Escribe en la salida estándar, como CSV, la tabla de valores del primer paso de la actividad ARCHIVO, sin abrir ninguna ventana.</source>
      <translation>Irteera estandarrean idazten du, CSV gisa, FITXATEGIA jardueraren lehen urratseko balio-taula, leihorik ireki gabe.</translation>
    </message>
    <message>
      <source>ARCHIVO</source>
      <translation>FITXATEGIA</translation>
    </message>
    <message>
      <source>Con --table: los segundos entre filas, 0,1; 0,2; 0,5; 1; 2 o 5 (sin él, el primero que da 40 filas o menos).</source>
      <translation>--table-rekin: errenkaden arteko segundoak, 0,1; 0,2; 0,5; 1; 2 edo 5 (gabe, 40 errenkada edo gutxiago ematen dituen lehena).</translation>
    </message>
    <message>
      <source>La actividad que se abre al empezar (*.balvento).</source>
      <translation>Hastean irekitzen den jarduera (*.balvento).</translation>
    </message>
    <message>
      <source>[ARCHIVO]</source>
      <translation>[FITXATEGIA]</translation>
    </message>
    <message>
      <source>%1: se abre una sola actividad; sobra «%2».
</source>
      <translation>%1: jarduera bakarra irekitzen da; «%2» soberan dago.
</translation>
    </message>
    <message>
      <source>%1: --interval va con --table.
</source>
      <translation>%1: --interval --table-rekin doa.
</translation>
    </message>
  </context>
  <context>
    <name>balvento::Controls</name>
    <message>
      <source>Tiempo de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-unea</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 1.</source>
      <translation>to pantailan, 1. jaurtigaia abiatzen den unea.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-unearen balioa</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-posizio horizontala</translation>
    </message>
    <message>
      <source>Xo en la pantalla, desde dónde sale a lo largo del eje horizontal.</source>
      <translation>Xo pantailan, ardatz horizontalean nondik abiatzen den.</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-posizio horizontalaren balioa</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-altuera</translation>
    </message>
    <message>
      <source>Yo en la pantalla, la posición vertical desde la que sale.</source>
      <translation>Yo pantailan, zein posizio bertikaletatik abiatzen den.</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-altueraren balioa</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-abiadura</translation>
    </message>
    <message>
      <source>Vo en la pantalla, la rapidez con la que sale.</source>
      <translation>Vo pantailan, zer abiadurarekin abiatzen den.</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-abiaduraren balioa</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-angelua</translation>
    </message>
    <message>
      <source>Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo.</source>
      <translation>Oo pantailan, gradutan. 0 horizontala da, 90 gorantz eta -90 beherantz.</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 1</source>
      <translation>1. jaurtigaiaren jaurtiketa-angeluaren balioa</translation>
    </message>
    <message>
      <source>Tiempo de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-unea</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 2.</source>
      <translation>to pantailan, 2. jaurtigaia abiatzen den unea.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-unearen balioa</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-posizio horizontala</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-posizio horizontalaren balioa</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-altuera</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-altueraren balioa</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-abiadura</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-abiaduraren balioa</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-angelua</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 2</source>
      <translation>2. jaurtigaiaren jaurtiketa-angeluaren balioa</translation>
    </message>
    <message>
      <source>Masa del proyectil 1</source>
      <translation>1. jaurtigaiaren masa</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 1.</source>
      <translation>m pantailan, 1. jaurtigaiaren errenkadan.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 1</source>
      <translation>1. jaurtigaiaren masaren balioa</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 1</source>
      <translation>1. jaurtigaiaren airearen erresistentzia-koefizientea</translation>
    </message>
    <message>
      <source>C1 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C1 pantailan. 0 airearen erresistentziarik gabe da.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 1</source>
      <translation>1. jaurtigaiaren airearen erresistentzia-koefizientearen balioa</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 2</source>
      <translation>2. jaurtigaiaren airearen erresistentzia-koefizientea</translation>
    </message>
    <message>
      <source>C2 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C2 pantailan. 0 airearen erresistentziarik gabe da.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 2</source>
      <translation>2. jaurtigaiaren airearen erresistentzia-koefizientearen balioa</translation>
    </message>
    <message>
      <source>Tiempo final, común a los dos proyectiles</source>
      <translation>Amaierako unea, bi jaurtigaientzat berdina</translation>
    </message>
    <message>
      <source>t en la pantalla, el instante en que termina la simulación y al que se refieren X, Y, V y O.</source>
      <translation>t pantailan, simulazioa amaitzen den unea, X, Y, V eta O une horri dagozkio.</translation>
    </message>
    <message>
      <source>Valor del tiempo final</source>
      <translation>Amaierako unearen balioa</translation>
    </message>
    <message>
      <source>Masa del proyectil 2</source>
      <translation>2. jaurtigaiaren masa</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 2.</source>
      <translation>m pantailan, 2. jaurtigaiaren errenkadan.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 2</source>
      <translation>2. jaurtigaiaren masaren balioa</translation>
    </message>
    <message>
      <source>to, tiempo de lanzamiento</source>
      <translation>to, jaurtiketa-unea</translation>
    </message>
    <message>
      <source>Encabeza la columna de los proyectiles 1 y 2.</source>
      <translation>1. eta 2. jaurtigaien zutabearen goiburua da.</translation>
    </message>
    <message>
      <source>Xo, posición horizontal de lanzamiento</source>
      <translation>Xo, jaurtiketa-posizio horizontala</translation>
    </message>
    <message>
      <source>Yo, altura de lanzamiento</source>
      <translation>Yo, jaurtiketa-altuera</translation>
    </message>
    <message>
      <source>Vo, rapidez de lanzamiento</source>
      <translation>Vo, jaurtiketa-abiadura</translation>
    </message>
    <message>
      <source>Oo, ángulo de lanzamiento, en grados</source>
      <translation>Oo, jaurtiketa-angelua, gradutan</translation>
    </message>
    <message>
      <source>Fila del proyectil 1</source>
      <translation>1. jaurtigaiaren errenkada</translation>
    </message>
    <message>
      <source>Azul, como su trayectoria.</source>
      <translation>Urdina, bere ibilbidea bezala.</translation>
    </message>
    <message>
      <source>Fila del proyectil 2</source>
      <translation>2. jaurtigaiaren errenkada</translation>
    </message>
    <message>
      <source>Roja, como su trayectoria.</source>
      <translation>Gorria, bere ibilbidea bezala.</translation>
    </message>
    <message>
      <source>m, masa</source>
      <translation>m, masa</translation>
    </message>
    <message>
      <source>Encabeza la columna de las masas.</source>
      <translation>Masen zutabearen goiburua da.</translation>
    </message>
    <message>
      <source>C1, coeficiente de resistencia del aire del proyectil 1</source>
      <translation>C1, 1. jaurtigaiaren airearen erresistentzia-koefizientea</translation>
    </message>
    <message>
      <source>Encabeza el control de debajo.</source>
      <translation>Azpiko kontrolaren goiburua da.</translation>
    </message>
    <message>
      <source>C2, coeficiente de resistencia del aire del proyectil 2</source>
      <translation>C2, 2. jaurtigaiaren airearen erresistentzia-koefizientea</translation>
    </message>
    <message>
      <source>t, tiempo final, común a los dos proyectiles</source>
      <translation>t, amaierako unea, bi jaurtigaientzat berdina</translation>
    </message>
    <message>
      <source>Fila de la masa y la resistencia del proyectil 1</source>
      <translation>1. jaurtigaiaren masaren eta erresistentziaren errenkada</translation>
    </message>
    <message>
      <source>En ella están también C2 y t.</source>
      <translation>Bertan daude C2 eta t ere.</translation>
    </message>
    <message>
      <source>Fila de la masa del proyectil 2</source>
      <translation>2. jaurtigaiaren masaren errenkada</translation>
    </message>
    <message>
      <source>Columna del proyectil 1</source>
      <translation>1. jaurtigaiaren zutabea</translation>
    </message>
    <message>
      <source>Columna del proyectil 2</source>
      <translation>2. jaurtigaiaren zutabea</translation>
    </message>
    <message>
      <source>Fila de la posición horizontal</source>
      <translation>Posizio horizontalaren errenkada</translation>
    </message>
    <message>
      <source>X en la pantalla.</source>
      <translation>X pantailan.</translation>
    </message>
    <message>
      <source>Fila de la altura</source>
      <translation>Altueraren errenkada</translation>
    </message>
    <message>
      <source>Y en la pantalla.</source>
      <translation>Y pantailan.</translation>
    </message>
    <message>
      <source>Fila de la rapidez</source>
      <translation>Abiaduraren errenkada</translation>
    </message>
    <message>
      <source>V en la pantalla.</source>
      <translation>V pantailan.</translation>
    </message>
    <message>
      <source>Fila de la dirección del movimiento</source>
      <translation>Mugimenduaren norabidearen errenkada</translation>
    </message>
    <message>
      <source>O en la pantalla, en grados.</source>
      <translation>O pantailan, gradutan.</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form1</name>
    <message>
      <source>Aceptar</source>
      <translation>Onartu</translation>
    </message>
    <message>
      <source>Regresar</source>
      <translation>Itzuli</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form2</name>
    <message>
      <source>Continuar</source>
      <translation>Jarraitu</translation>
    </message>
    <message>
      <source>Salir</source>
      <translation>Irten</translation>
    </message>
  </context>
  <context>
    <name>balvento::ResultCommands</name>
    <message>
      <source>Tabla de valores</source>
      <translation>Balio-taula</translation>
    </message>
    <message>
      <source>Los valores del último cálculo a intervalos regulares y en cada suceso (Ctrl+T). Pulse Aceptar primero.</source>
      <translation>Azken kalkuluaren balioak, tarte erregularretan eta gertaera bakoitzean (Ctrl+T). Sakatu Onartu lehenik.</translation>
    </message>
    <message>
      <source>Copiar gráfico</source>
      <translation>Kopiatu grafikoa</translation>
    </message>
    <message>
      <source>Copia el gráfico como imagen, para pegarlo en un documento.</source>
      <translation>Grafikoa irudi gisa kopiatzen du, dokumentu batean itsasteko.</translation>
    </message>
    <message>
      <source>Guardar gráfico...</source>
      <translation>Gorde grafikoa...</translation>
    </message>
    <message>
      <source>Guarda el gráfico como imagen PNG.</source>
      <translation>Grafikoa PNG irudi gisa gordetzen du.</translation>
    </message>
    <message>
      <source>Guardar el gráfico</source>
      <translation>Gorde grafikoa</translation>
    </message>
    <message>
      <source>grafico-de-trayectorias.png</source>
      <translation>ibilbideen-grafikoa.png</translation>
    </message>
    <message>
      <source>Imágenes PNG (*.png)</source>
      <translation>PNG irudiak (*.png)</translation>
    </message>
    <message>
      <source>el gráfico</source>
      <translation>grafikoa</translation>
    </message>
  </context>
  <context>
    <name>balvento::SavedFile</name>
    <message>
      <source>no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya permiso para escribir en ella</source>
      <translation>ezin izan da fitxategia sortu karpeta horretan: agian ez dago, edo ez dago bertan idazteko baimenik</translation>
    </message>
    <message>
      <source>no se ha podido poner el archivo nuevo en lugar del anterior</source>
      <translation>ezin izan da fitxategi berria aurrekoaren lekuan jarri</translation>
    </message>
    <message>
      <source>no se ha podido escribir entero: puede que el disco esté lleno o haya fallado</source>
      <translation>ezin izan da osorik idatzi: agian diskoa beteta dago edo huts egin du</translation>
    </message>
    <message>
      <source>No se ha guardado %1 en «%2»: %3. Si ya había un archivo con ese nombre, sigue como estaba.</source>
      <translation>Ez da gorde %1 «%2» fitxategian: %3. Izen horretako fitxategirik bazegoen, lehen bezala dago.</translation>
    </message>
    <message>
      <source>Balvento. No se ha guardado.</source>
      <translation>Balvento. Ez da gorde.</translation>
    </message>
  </context>
  <context>
    <name>balvento::SimulationMenu</name>
    <message>
      <source>Actividades de la guía</source>
      <translation>Gidako jarduerak</translation>
    </message>
    <message>
      <source>Abrir actividad...</source>
      <translation>Ireki jarduera...</translation>
    </message>
    <message>
      <source>Guardar actividad...</source>
      <translation>Gorde jarduera...</translation>
    </message>
    <message>
      <source>Copiar enlace</source>
      <translation>Kopiatu esteka</translation>
    </message>
    <message>
      <source>Paso siguiente</source>
      <translation>Hurrengo urratsa</translation>
    </message>
    <message>
      <source>Paso anterior</source>
      <translation>Aurreko urratsa</translation>
    </message>
  </context>
  <context>
    <name>balvento::TableCommand</name>
    <message>
      <source> y </source>
      <translation> eta </translation>
    </message>
    <message>
      <source>El intervalo «%1» no es ninguno de %2 segundos.</source>
      <translation>«%1» tartea ez da %2 segundoetako bat ere.</translation>
    </message>
    <message>
      <source>El primer paso no dibuja trayectorias, así que no tiene tabla de valores: %1.</source>
      <translation>Lehen urratsak ez du ibilbiderik marrazten; beraz, ez du balio-taularik: %1.</translation>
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
      <translation>Marraztu zuen azken Onartu-ren balioak. 1. jaurtigaia (urdina): %1. 2. jaurtigaia (gorria): %2. t %3 arte. Errenkada bat %4 bakoitzean, eta beste bat gertaera bakoitzean.</translation>
    </message>
    <message>
      <source>&amp;Intervalo entre filas:</source>
      <translation>Errenkaden arteko &amp;tartea:</translation>
    </message>
    <message>
      <source>&amp;Copiar</source>
      <translation>&amp;Kopiatu</translation>
    </message>
    <message>
      <source>Copia lo seleccionado para pegarlo en una hoja de cálculo (Ctrl+C; Ctrl+A selecciona toda la tabla).</source>
      <translation>Hautatutakoa kopiatzen du, kalkulu-orri batean itsasteko (Ctrl+C; Ctrl+A sakatuta taula osoa hautatzen da).</translation>
    </message>
    <message>
      <source>&amp;Guardar CSV...</source>
      <translation>&amp;Gorde CSV...</translation>
    </message>
    <message>
      <source>Guarda la tabla entera como archivo CSV, que abre una hoja de cálculo.</source>
      <translation>Taula osoa CSV fitxategi gisa gordetzen du, kalkulu-orri batek irekitzen duena.</translation>
    </message>
    <message>
      <source>Tabla de valores</source>
      <translation>Balio-taula</translation>
    </message>
    <message>
      <source>la tabla de valores</source>
      <translation>balio-taula</translation>
    </message>
    <message>
      <source>Guardar la tabla de valores</source>
      <translation>Gorde balio-taula</translation>
    </message>
    <message>
      <source>tabla-de-valores.csv</source>
      <translation>balio-taula.csv</translation>
    </message>
    <message>
      <source>Archivos CSV (*.csv)</source>
      <translation>CSV fitxategiak (*.csv)</translation>
    </message>
    <message>
      <source>Balvento. Tabla de valores.</source>
      <translation>Balvento. Balio-taula.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ValueTableModel</name>
    <message>
      <source>instante %1</source>
      <translation>%1 unea</translation>
    </message>
    <message>
      <source>ninguno</source>
      <translation>bat ere ez</translation>
    </message>
    <message>
      <source>sin lanzar todavía</source>
      <translation>oraindik jaurti gabe</translation>
    </message>
    <message>
      <source>%1 en el instante %2, %3</source>
      <translation>%1 %2 unean, %3</translation>
    </message>
    <message>
      <source>%1, en %2</source>
      <translation>%1, %2tan</translation>
    </message>
  </context>
  <context>
    <name>readout</name>
    <message>
      <source>posición horizontal</source>
      <translation>posizio horizontala</translation>
    </message>
    <message>
      <source>altura</source>
      <translation>altuera</translation>
    </message>
    <message>
      <source>rapidez</source>
      <translation>abiadura</translation>
    </message>
    <message>
      <source>dirección</source>
      <translation>norabidea</translation>
    </message>
    <message>
      <source>grados</source>
      <translation>gradu</translation>
    </message>
    <message>
      <source>instante</source>
      <translation>unea</translation>
    </message>
    <message>
      <source>velocidad horizontal</source>
      <translation>abiadura horizontala</translation>
    </message>
    <message>
      <source>velocidad vertical</source>
      <translation>abiadura bertikala</translation>
    </message>
    <message>
      <source>suceso</source>
      <translation>gertaera</translation>
    </message>
  </context>
  <context>
    <name>valueTable</name>
    <message>
      <source>suceso</source>
      <translation>gertaera</translation>
    </message>
    <message>
      <source>%1 del proyectil %2</source>
      <translation>%2. jaurtigaiaren %1</translation>
    </message>
    <message>
      <source>lanzamiento %1</source>
      <translation>jaurtiketa %1</translation>
    </message>
    <message>
      <source>altura máxima %1</source>
      <translation>altuera maximoa %1</translation>
    </message>
    <message>
      <source>vuelve a la altura de lanzamiento %1</source>
      <translation>jaurtiketa-altuerara itzultzen da %1</translation>
    </message>
    <message>
      <source>final</source>
      <translation>amaiera</translation>
    </message>
  </context>
</TS>

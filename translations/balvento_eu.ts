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

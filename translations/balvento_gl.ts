<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es">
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
      <translation>%1 está antes do primeiro %2; nunha actividade con pasos, cada deslizador vai dentro dun paso.</translation>
    </message>
    <message>
      <source>falta el nombre del deslizador antes del signo «=».</source>
      <translation>falta o nome do deslizador antes do signo «=».</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en su propia línea, %2.</source>
      <translation>o título da actividade vai antes do primeiro %1; o dun paso vai na súa propia liña, %2.</translation>
    </message>
    <message>
      <source>el título de la actividad va antes del primer %1; el de un paso va en la parte que lo abre, %2.</source>
      <translation>o título da actividade vai antes do primeiro %1; o dun paso vai na parte que o abre, %2.</translation>
    </message>
    <message>
      <source>la actividad ya tiene título, %1.</source>
      <translation>a actividade xa ten título, %1.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en este paso, %2.</source>
      <translation>%1 xa ten valor neste paso, %2.</translation>
    </message>
    <message>
      <source>%1 ya tiene valor en esta actividad, %2.</source>
      <translation>%1 xa ten valor nesta actividade, %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave = valor», como %2.</source>
      <translation>%1 non ten a forma «clave = valor», como %2.</translation>
    </message>
    <message>
      <source>%1 no es de la forma «clave=valor», como %2.</source>
      <translation>%1 non ten a forma «clave=valor», como %2.</translation>
    </message>
    <message>
      <source>%1 no abre un paso; un paso empieza con %2 o %3.</source>
      <translation>%1 non abre ningún paso; un paso comeza con %2 ou %3.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8; guarde el archivo con la codificación UTF-8.</source>
      <translation>o texto non está en UTF-8; garde o ficheiro coa codificación UTF-8.</translation>
    </message>
    <message>
      <source>el texto no está en UTF-8.</source>
      <translation>o texto non está en UTF-8.</translation>
    </message>
    <message>
      <source>%1 no es un carácter codificado válido: tras «%» van dos cifras hexadecimales.</source>
      <translation>%1 non é un carácter codificado válido: tras «%» van dúas cifras hexadecimais.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: ninguna línea da valor a un deslizador (como «Vo1 = 40»).</source>
      <translation>O ficheiro non é unha actividade de Balvento: ningunha liña dá valor a un deslizador (como «Vo1 = 40»).</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad de Balvento: no da valor a ningún deslizador (como «Vo1=40»).</source>
      <translation>A ligazón non trae unha actividade de Balvento: non dá valor a ningún deslizador (como «Vo1=40»).</translation>
    </message>
    <message>
      <source>Y un error más.</source>
      <translation>E un erro máis.</translation>
    </message>
    <message>
      <source>Y %1 errores más.</source>
      <translation>E %1 erros máis.</translation>
    </message>
    <message>
      <source>en la línea %1</source>
      <translation>na liña %1</translation>
    </message>
    <message>
      <source>en la parte %1</source>
      <translation>na parte %1</translation>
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
      <translation>«[paso Título do paso]»</translation>
    </message>
    <message>
      <source>«paso=Título del paso»</source>
      <translation>«paso=Título do paso»</translation>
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
      <translation>Liña %1: %2</translation>
    </message>
    <message>
      <source>Parte %1 del enlace: %2</source>
      <translation>Parte %1 da ligazón: %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. Los nombres son %2.</source>
      <translation>%1 non é o nome de ningún deslizador. Os nomes son %2.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 e %2</translation>
    </message>
    <message>
      <source>%1 no es el nombre de ningún deslizador. ¿%2?</source>
      <translation>%1 non é o nome de ningún deslizador. %2?</translation>
    </message>
    <message>
      <source>%1 o %2</source>
      <translation>%1 ou %2</translation>
    </message>
    <message>
      <source>%1 no tiene valor; ha de ser un número entero.</source>
      <translation>%1 non ten valor; ten que ser un número enteiro.</translation>
    </message>
    <message>
      <source>el valor de %1, %2, no es un número entero.</source>
      <translation>o valor de %1, %2, non é un número enteiro.</translation>
    </message>
    <message>
      <source>%1 va de %2 a %3; no puede valer %4.</source>
      <translation>%1 vai de %2 a %3; non pode valer %4.</translation>
    </message>
    <message>
      <source>El archivo ocupa más de 64 KiB, demasiado para ser una actividad de Balvento.</source>
      <translation>O ficheiro ocupa máis de 64 KiB, demasiado para ser unha actividade de Balvento.</translation>
    </message>
    <message>
      <source>El archivo ya no existe: puede que se haya movido o borrado.</source>
      <translation>O ficheiro xa non existe: pode que se movese ou borrase.</translation>
    </message>
    <message>
      <source>No se ha podido leer el archivo: no hay permiso para leerlo o el disco ha fallado.</source>
      <translation>Non se puido ler o ficheiro: non hai permiso para lelo ou o disco fallou.</translation>
    </message>
    <message>
      <source>No se ha abierto la actividad «%1»; los deslizadores siguen como estaban.</source>
      <translation>Non se abriu a actividade «%1»; os deslizadores seguen como estaban.</translation>
    </message>
    <message>
      <source>El enlace no trae una actividad válida; los deslizadores siguen como estaban.</source>
      <translation>A ligazón non trae unha actividade válida; os deslizadores seguen como estaban.</translation>
    </message>
    <message>
      <source>El archivo no es una actividad de Balvento: no es un texto, sino datos binarios.</source>
      <translation>O ficheiro non é unha actividade de Balvento: non é un texto, senón datos binarios.</translation>
    </message>
    <message>
      <source>El enlace es demasiado largo para ser una actividad de Balvento: pasa de 64 KiB.</source>
      <translation>A ligazón é demasiado longa para ser unha actividade de Balvento: pasa de 64 KiB.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityIo</name>
    <message>
      <source>Actividad %1</source>
      <translation>Actividade %1</translation>
    </message>
    <message>
      <source>%1 Paso %2 de %3.</source>
      <translation>%1 Paso %2 de %3.</translation>
    </message>
    <message>
      <source>No se ha guardado la actividad en «%1»: no se ha podido escribir (no hay permiso para escribir en esa carpeta o el disco está lleno). Si el archivo ya existía, sigue como estaba.</source>
      <translation>Non se gardou a actividade en «%1»: non se puido escribir (non hai permiso para escribir nese cartafol ou o disco está cheo). Se o ficheiro xa existía, segue como estaba.</translation>
    </message>
  </context>
  <context>
    <name>balvento::CommandLine</name>
    <message>
      <source>Balvento: dos proyectiles, con y sin resistencia del aire.
Con un ARCHIVO de actividad (*.balvento), abre la pantalla de simulación con los deslizadores del primer paso de la actividad.</source>
      <translation>Balvento: dous proxectís, con e sen resistencia do aire.
Cun FICHEIRO de actividade (*.balvento), abre a pantalla de simulación cos deslizadores do primeiro paso da actividade.</translation>
    </message>
    <message>
      <source>Muestra esta ayuda y termina.</source>
      <translation>Amosa esta axuda e remata.</translation>
    </message>
    <message>
      <source>Muestra la versión del programa y termina.</source>
      <translation>Amosa a versión do programa e remata.</translation>
    </message>
    <message>
      <source>Escribe en la salida estándar, como CSV, la tabla de valores del primer paso de la actividad ARCHIVO, sin abrir ninguna ventana.</source>
      <translation>Escribe na saída estándar, como CSV, a táboa de valores do primeiro paso da actividade FICHEIRO, sen abrir ningunha xanela.</translation>
    </message>
    <message>
      <source>ARCHIVO</source>
      <translation>FICHEIRO</translation>
    </message>
    <message>
      <source>Con --table: los segundos entre filas, 0,1; 0,2; 0,5; 1; 2 o 5 (sin él, el primero que da 40 filas o menos).</source>
      <translation>Con --table: os segundos entre filas, 0,1; 0,2; 0,5; 1; 2 ou 5 (sen el, o primeiro que dá 40 filas ou menos).</translation>
    </message>
    <message>
      <source>La actividad que se abre al empezar (*.balvento).</source>
      <translation>A actividade que se abre ao comezar (*.balvento).</translation>
    </message>
    <message>
      <source>[ARCHIVO]</source>
      <translation>[FICHEIRO]</translation>
    </message>
    <message>
      <source>%1: se abre una sola actividad; sobra «%2».
</source>
      <translation>%1: ábrese unha soa actividade; sobra «%2».
</translation>
    </message>
    <message>
      <source>%1: --interval va con --table.
</source>
      <translation>%1: --interval vai con --table.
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
      <translation>Saír</translation>
    </message>
  </context>
  <context>
    <name>balvento::ResultCommands</name>
    <message>
      <source>Tabla de valores</source>
      <translation>Táboa de valores</translation>
    </message>
    <message>
      <source>Los valores del último cálculo a intervalos regulares y en cada suceso (Ctrl+T). Pulse Aceptar primero.</source>
      <translation>Os valores do último cálculo a intervalos regulares e en cada suceso (Ctrl+T). Prema Aceptar primeiro.</translation>
    </message>
    <message>
      <source>Copiar gráfico</source>
      <translation>Copiar o gráfico</translation>
    </message>
    <message>
      <source>Copia el gráfico como imagen, para pegarlo en un documento.</source>
      <translation>Copia o gráfico como imaxe, para pegalo nun documento.</translation>
    </message>
    <message>
      <source>Guardar gráfico...</source>
      <translation>Gardar o gráfico...</translation>
    </message>
    <message>
      <source>Guarda el gráfico como imagen PNG.</source>
      <translation>Garda o gráfico como imaxe PNG.</translation>
    </message>
    <message>
      <source>Guardar el gráfico</source>
      <translation>Gardar o gráfico</translation>
    </message>
    <message>
      <source>grafico-de-trayectorias.png</source>
      <translation>grafico-de-traxectorias.png</translation>
    </message>
    <message>
      <source>Imágenes PNG (*.png)</source>
      <translation>Imaxes PNG (*.png)</translation>
    </message>
    <message>
      <source>el gráfico</source>
      <translation>o gráfico</translation>
    </message>
  </context>
  <context>
    <name>balvento::SavedFile</name>
    <message>
      <source>no se ha podido crear el archivo en esa carpeta: puede que no exista o que no haya permiso para escribir en ella</source>
      <translation>non se puido crear o ficheiro nese cartafol: pode que non exista ou que non haxa permiso para escribir nel</translation>
    </message>
    <message>
      <source>no se ha podido poner el archivo nuevo en lugar del anterior</source>
      <translation>non se puido poñer o ficheiro novo no lugar do anterior</translation>
    </message>
    <message>
      <source>no se ha podido escribir entero: puede que el disco esté lleno o haya fallado</source>
      <translation>non se puido escribir enteiro: pode que o disco estea cheo ou fallase</translation>
    </message>
    <message>
      <source>No se ha guardado %1 en «%2»: %3. Si ya había un archivo con ese nombre, sigue como estaba.</source>
      <translation>Non se gardou %1 en «%2»: %3. Se xa había un ficheiro con ese nome, segue como estaba.</translation>
    </message>
    <message>
      <source>Balvento. No se ha guardado.</source>
      <translation>Balvento. Non se gardou.</translation>
    </message>
  </context>
  <context>
    <name>balvento::SimulationMenu</name>
    <message>
      <source>Actividades de la guía</source>
      <translation>Actividades da guía</translation>
    </message>
    <message>
      <source>Abrir actividad...</source>
      <translation>Abrir unha actividade...</translation>
    </message>
    <message>
      <source>Guardar actividad...</source>
      <translation>Gardar a actividade...</translation>
    </message>
    <message>
      <source>Copiar enlace</source>
      <translation>Copiar a ligazón</translation>
    </message>
    <message>
      <source>Paso siguiente</source>
      <translation>Paso seguinte</translation>
    </message>
    <message>
      <source>Paso anterior</source>
      <translation>Paso anterior</translation>
    </message>
  </context>
  <context>
    <name>balvento::TableCommand</name>
    <message>
      <source> y </source>
      <translation> e </translation>
    </message>
    <message>
      <source>El intervalo «%1» no es ninguno de %2 segundos.</source>
      <translation>O intervalo «%1» non é ningún de %2 segundos.</translation>
    </message>
    <message>
      <source>El primer paso no dibuja trayectorias, así que no tiene tabla de valores: %1.</source>
      <translation>O primeiro paso non debuxa traxectorias, así que non ten táboa de valores: %1.</translation>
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
      <translation>Valores do último Aceptar que debuxou. Proxectil 1 (azul): %1. Proxectil 2 (vermello): %2. Ata t %3. Unha fila cada %4 e unha en cada suceso.</translation>
    </message>
    <message>
      <source>&amp;Intervalo entre filas:</source>
      <translation>&amp;Intervalo entre filas:</translation>
    </message>
    <message>
      <source>&amp;Copiar</source>
      <translation>&amp;Copiar</translation>
    </message>
    <message>
      <source>Copia lo seleccionado para pegarlo en una hoja de cálculo (Ctrl+C; Ctrl+A selecciona toda la tabla).</source>
      <translation>Copia o seleccionado para pegalo nunha folla de cálculo (Ctrl+C; Ctrl+A selecciona toda a táboa).</translation>
    </message>
    <message>
      <source>&amp;Guardar CSV...</source>
      <translation>&amp;Gardar CSV...</translation>
    </message>
    <message>
      <source>Guarda la tabla entera como archivo CSV, que abre una hoja de cálculo.</source>
      <translation>Garda a táboa enteira como ficheiro CSV, que abre unha folla de cálculo.</translation>
    </message>
    <message>
      <source>Tabla de valores</source>
      <translation>Táboa de valores</translation>
    </message>
    <message>
      <source>la tabla de valores</source>
      <translation>a táboa de valores</translation>
    </message>
    <message>
      <source>Guardar la tabla de valores</source>
      <translation>Gardar a táboa de valores</translation>
    </message>
    <message>
      <source>tabla-de-valores.csv</source>
      <translation>taboa-de-valores.csv</translation>
    </message>
    <message>
      <source>Archivos CSV (*.csv)</source>
      <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
      <source>Balvento. Tabla de valores.</source>
      <translation>Balvento. Táboa de valores.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ValueTableModel</name>
    <message>
      <source>instante %1</source>
      <translation>instante %1</translation>
    </message>
    <message>
      <source>ninguno</source>
      <translation>ningún</translation>
    </message>
    <message>
      <source>sin lanzar todavía</source>
      <translation>sen lanzar aínda</translation>
    </message>
    <message>
      <source>%1 en el instante %2, %3</source>
      <translation>%1 no instante %2, %3</translation>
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
      <translation>posición horizontal</translation>
    </message>
    <message>
      <source>altura</source>
      <translation>altura</translation>
    </message>
    <message>
      <source>rapidez</source>
      <translation>rapidez</translation>
    </message>
    <message>
      <source>dirección</source>
      <translation>dirección</translation>
    </message>
    <message>
      <source>grados</source>
      <translation>graos</translation>
    </message>
    <message>
      <source>instante</source>
      <translation>instante</translation>
    </message>
    <message>
      <source>velocidad horizontal</source>
      <translation>velocidade horizontal</translation>
    </message>
    <message>
      <source>velocidad vertical</source>
      <translation>velocidade vertical</translation>
    </message>
    <message>
      <source>suceso</source>
      <translation>suceso</translation>
    </message>
  </context>
  <context>
    <name>valueTable</name>
    <message>
      <source>suceso</source>
      <translation>suceso</translation>
    </message>
    <message>
      <source>%1 del proyectil %2</source>
      <translation>%1 do proxectil %2</translation>
    </message>
    <message>
      <source>lanzamiento %1</source>
      <translation>lanzamento %1</translation>
    </message>
    <message>
      <source>altura máxima %1</source>
      <translation>altura máxima %1</translation>
    </message>
    <message>
      <source>vuelve a la altura de lanzamiento %1</source>
      <translation>volve á altura de lanzamento %1</translation>
    </message>
    <message>
      <source>final</source>
      <translation>final</translation>
    </message>
  </context>
</TS>

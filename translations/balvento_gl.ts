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
    <name>balvento::AccessibleTexts</name>
    <message>
      <source>Muestra el valor del control de su izquierda.</source>
      <translation>Amosa o valor do control da súa esquerda.</translation>
    </message>
    <message>
      <source>Pantalla de simulación.</source>
      <translation>Pantalla de simulación.</translation>
    </message>
    <message>
      <source>Dibuja el vuelo y escribe el resultado.</source>
      <translation>Debuxa o voo e escribe o resultado.</translation>
    </message>
    <message>
      <source>Vuelve a la pantalla de título.</source>
      <translation>Volve á pantalla de título.</translation>
    </message>
    <message>
      <source>Gráfico de las trayectorias</source>
      <translation>Gráfico das traxectorias</translation>
    </message>
    <message>
      <source>Pantalla de título de Balvento.</source>
      <translation>Pantalla de título de Balvento.</translation>
    </message>
    <message>
      <source>Emblema de Balvento</source>
      <translation>Emblema de Balvento</translation>
    </message>
    <message>
      <source>Dos proyectiles, uno azul y otro rojo, que salen de un cañón.</source>
      <translation>Dous proxectís, un azul e outro vermello, que saen dun canón.</translation>
    </message>
    <message>
      <source>El fabricante.</source>
      <translation>O fabricante.</translation>
    </message>
    <message>
      <source>El programa.</source>
      <translation>O programa.</translation>
    </message>
    <message>
      <source>El autor.</source>
      <translation>O autor.</translation>
    </message>
    <message>
      <source>Pasa a la pantalla de simulación.</source>
      <translation>Pasa á pantalla de simulación.</translation>
    </message>
    <message>
      <source>Cierra el programa.</source>
      <translation>Pecha o programa.</translation>
    </message>
    <message>
      <source>de %1 en %1</source>
      <translation>de %1 en %1</translation>
    </message>
    <message>
      <source>De %1 a %2, las flechas %3.</source>
      <translation>De %1 a %2, as frechas %3.</translation>
    </message>
    <message>
      <source>Números enteros de %1 a %2.</source>
      <translation>Números enteiros de %1 a %2.</translation>
    </message>
    <message>
      <source>Las flechas, %1. Re Pág, Av Pág o un clic en la barra, %2. Inicio y Fin, a los extremos.</source>
      <translation>As frechas, %1. Re Páx, Av Páx ou un clic na barra, %2. Inicio e Fin, aos extremos.</translation>
    </message>
    <message>
      <source>La rueda del ratón, o Control con las flechas, de uno en uno.</source>
      <translation>A roda do rato, ou Control coas frechas, de un en un.</translation>
    </message>
    <message>
      <source>%1 y %2</source>
      <translation>%1 e %2</translation>
    </message>
    <message>
      <source>%1 del proyectil %2 en el instante final</source>
      <translation>%1 do proxectil %2 no instante final</translation>
    </message>
    <message>
      <source>Vacío hasta que Aceptar dibuja en él.</source>
      <translation>Baleiro ata que Aceptar debuxa nel.</translation>
    </message>
    <message>
      <source>Todavía no hay resultado. Aceptar lo calcula.</source>
      <translation>Aínda non hai resultado. Aceptar calcúlao.</translation>
    </message>
    <message>
      <source>Se escribe al pulsar Aceptar.</source>
      <translation>Escríbese ao premer Aceptar.</translation>
    </message>
    <message>
      <source>horizontal %1 altura %2</source>
      <translation>horizontal %1 altura %2</translation>
    </message>
    <message>
      <source>La curva %1 tapa entera la %2.</source>
      <translation>A curva %1 tapa enteira a %2.</translation>
    </message>
    <message>
      <source>La curva %1 no se ve dentro del gráfico.</source>
      <translation>A curva %1 non se ve dentro do gráfico.</translation>
    </message>
    <message>
      <source>sale del gráfico en %1 y %2</source>
      <translation>sae do gráfico en %1 e %2</translation>
    </message>
    <message>
      <source>acaba bajo la %1, en %2 y %3</source>
      <translation>remata baixo a %1, en %2 e %3</translation>
    </message>
    <message>
      <source>acaba en %1 y %2</source>
      <translation>remata en %1 e %2</translation>
    </message>
    <message>
      <source>Ninguna trayectoria, solo los ejes. En horizontal de %1 a %2, en vertical de %3 a %4.</source>
      <translation>Ningunha traxectoria, só os eixes. En horizontal de %1 a %2, en vertical de %3 a %4.</translation>
    </message>
    <message>
      <source>La %1 sale de %2 y %3.</source>
      <translation>A %1 sae de %2 e %3.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más y llega %3 más lejos.</source>
      <translation>A %1 sobe %2 máis e chega %3 máis lonxe.</translation>
    </message>
    <message>
      <source>La %1 sube %2 más</source>
      <translation>A %1 sobe %2 máis</translation>
    </message>
    <message>
      <source>Las dos suben igual</source>
      <translation>As dúas soben igual</translation>
    </message>
    <message>
      <source>la %1 llega %2 más lejos</source>
      <translation>a %1 chega %2 máis lonxe</translation>
    </message>
    <message>
      <source>llegan igual de lejos</source>
      <translation>chegan igual de lonxe</translation>
    </message>
    <message>
      <source>%1, %2.</source>
      <translation>%1, %2.</translation>
    </message>
    <message>
      <source>Las dos salen de %1, la azul %2, la roja %3.</source>
      <translation>As dúas saen de %1, a azul %2, a vermella %3.</translation>
    </message>
    <message>
      <source>La azul sale de %1 y %2, la roja sale de %3 y %4 y %5.</source>
      <translation>A azul sae de %1 e %2, a vermella sae de %3 e %4 e %5.</translation>
    </message>
    <message>
      <source>Curva %1 del proyectil %2, %3</source>
      <translation>Curva %1 do proxectil %2, %3</translation>
    </message>
    <message>
      <source>sale de %1.</source>
      <translation>sae de %1.</translation>
    </message>
    <message>
      <source>lo más alto en %1.</source>
      <translation>o máis alto en %1.</translation>
    </message>
    <message>
      <source>vuelve a su altura de lanzamiento en horizontal %1.</source>
      <translation>volve á súa altura de lanzamento en horizontal %1.</translation>
    </message>
    <message>
      <source>horizontal</source>
      <translation>horizontal</translation>
    </message>
    <message>
      <source>de izquierda a derecha</source>
      <translation>de esquerda a dereita</translation>
    </message>
    <message>
      <source>vertical</source>
      <translation>vertical</translation>
    </message>
    <message>
      <source>de arriba abajo</source>
      <translation>de arriba abaixo</translation>
    </message>
    <message>
      <source>sale del gráfico en %1.</source>
      <translation>sae do gráfico en %1.</translation>
    </message>
    <message>
      <source>acaba bajo la curva %1, en %2.</source>
      <translation>remata baixo a curva %1, en %2.</translation>
    </message>
    <message>
      <source>acaba en %1.</source>
      <translation>remata en %1.</translation>
    </message>
    <message>
      <source>azul</source>
      <translation>azul</translation>
    </message>
    <message>
      <source>roja</source>
      <translation>vermella</translation>
    </message>
    <message>
      <source>Eje %1, de %2 a %3, seis números %4.</source>
      <translation>Eixe %1, de %2 a %3, seis números %4.</translation>
    </message>
    <message>
      <source>Número %1 del eje %2, %3.</source>
      <translation>Número %1 do eixe %2, %3.</translation>
    </message>
    <message>
      <source>los dos proyectiles se lanzan en el instante final o después</source>
      <translation>os dous proxectís lánzanse no instante final ou despois</translation>
    </message>
    <message>
      <source>el proyectil %1 se lanza en el instante final o después</source>
      <translation>o proxectil %1 lánzase no instante final ou despois</translation>
    </message>
    <message>
      <source>el gráfico no tendría ni anchura ni altura</source>
      <translation>o gráfico non tería nin anchura nin altura</translation>
    </message>
    <message>
      <source>el gráfico no tendría anchura, pues todo está en la misma posición horizontal</source>
      <translation>o gráfico non tería anchura, pois todo está na mesma posición horizontal</translation>
    </message>
    <message>
      <source>el gráfico no tendría altura, pues todo está a la misma altura</source>
      <translation>o gráfico non tería altura, pois todo está á mesma altura</translation>
    </message>
    <message>
      <source>los dos proyectiles tienen resistencia del aire y masa 0</source>
      <translation>os dous proxectís teñen resistencia do aire e masa 0</translation>
    </message>
    <message>
      <source>el proyectil %1 tiene resistencia del aire y masa 0</source>
      <translation>o proxectil %1 ten resistencia do aire e masa 0</translation>
    </message>
    <message>
      <source>Las flechas arriba y abajo pasan de una curva a otra y a los ejes. Las flechas izquierda y derecha recorren sus puntos y sus números.</source>
      <translation>As frechas arriba e abaixo pasan dunha curva a outra e aos eixes. As frechas esquerda e dereita percorren os seus puntos e os seus números.</translation>
    </message>
    <message>
      <source>sin resultado todavía</source>
      <translation>sen resultado aínda</translation>
    </message>
    <message>
      <source>%1 en la pantalla, con un decimal.</source>
      <translation>%1 na pantalla, cun decimal.</translation>
    </message>
    <message>
      <source>%1 %2</source>
      <translation>%1 %2</translation>
    </message>
    <message>
      <source>Proyectil %1, %2.</source>
      <translation>Proxectil %1, %2.</translation>
    </message>
    <message>
      <source>Resultado en el instante final. %1 %2</source>
      <translation>Resultado no instante final. %1 %2</translation>
    </message>
    <message>
      <source>No se ha dibujado nada, porque %1. La pantalla sigue como estaba.</source>
      <translation>Non se debuxou nada, porque %1. A pantalla segue como estaba.</translation>
    </message>
    <message>
      <source>Solo se han dibujado los ejes, sin trayectorias, porque %1. La lectura sigue como estaba.</source>
      <translation>Só se debuxaron os eixes, sen traxectorias, porque %1. A lectura segue como estaba.</translation>
    </message>
  </context>
  <context>
    <name>balvento::ActivityCommands</name>
    <message>
      <source>actividad.balvento</source>
      <translation>actividade.balvento</translation>
    </message>
    <message>
      <source>Actividades de Balvento (*.balvento)</source>
      <translation>Actividades de Balvento (*.balvento)</translation>
    </message>
    <message>
      <source>del enlace</source>
      <translation>da ligazón</translation>
    </message>
    <message>
      <source>Abrir actividad</source>
      <translation>Abrir unha actividade</translation>
    </message>
    <message>
      <source>Guardar actividad</source>
      <translation>Gardar a actividade</translation>
    </message>
    <message>
      <source>Actividad guardada en «%1».</source>
      <translation>Actividade gardada en «%1».</translation>
    </message>
    <message>
      <source>Enlace de la actividad copiado.</source>
      <translation>Copiouse a ligazón da actividade.</translation>
    </message>
    <message>
      <source>No hay abierta ninguna actividad con pasos.</source>
      <translation>Non hai aberta ningunha actividade con pasos.</translation>
    </message>
    <message>
      <source>Es el último paso. %1</source>
      <translation>É o último paso. %1</translation>
    </message>
    <message>
      <source>Es el primer paso. %1</source>
      <translation>É o primeiro paso. %1</translation>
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
    <name>balvento::Controls</name>
    <message>
      <source>Tiempo de lanzamiento del proyectil 1</source>
      <translation>Tempo de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 1.</source>
      <translation>to na pantalla, o instante en que sae o proxectil 1.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 1</source>
      <translation>Valor do tempo de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Posición horizontal de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Xo en la pantalla, desde dónde sale a lo largo del eje horizontal.</source>
      <translation>Xo na pantalla, desde onde sae ao longo do eixe horizontal.</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 1</source>
      <translation>Valor da posición horizontal de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 1</source>
      <translation>Altura de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Yo en la pantalla, la posición vertical desde la que sale.</source>
      <translation>Yo na pantalla, a posición vertical desde a que sae.</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 1</source>
      <translation>Valor da altura de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 1</source>
      <translation>Rapidez de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Vo en la pantalla, la rapidez con la que sale.</source>
      <translation>Vo na pantalla, a rapidez coa que sae.</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 1</source>
      <translation>Valor da rapidez de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 1</source>
      <translation>Ángulo de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Oo en la pantalla, en grados. 0 es horizontal, 90 hacia arriba y -90 hacia abajo.</source>
      <translation>Oo na pantalla, en graos. 0 é horizontal, 90 cara arriba e -90 cara abaixo.</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 1</source>
      <translation>Valor do ángulo de lanzamento do proxectil 1</translation>
    </message>
    <message>
      <source>Tiempo de lanzamiento del proyectil 2</source>
      <translation>Tempo de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>to en la pantalla, el instante en que sale el proyectil 2.</source>
      <translation>to na pantalla, o instante en que sae o proxectil 2.</translation>
    </message>
    <message>
      <source>Valor del tiempo de lanzamiento del proyectil 2</source>
      <translation>Valor do tempo de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Posición horizontal de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Valor de la posición horizontal de lanzamiento del proyectil 2</source>
      <translation>Valor da posición horizontal de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Altura de lanzamiento del proyectil 2</source>
      <translation>Altura de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Valor de la altura de lanzamiento del proyectil 2</source>
      <translation>Valor da altura de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Rapidez de lanzamiento del proyectil 2</source>
      <translation>Rapidez de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Valor de la rapidez de lanzamiento del proyectil 2</source>
      <translation>Valor da rapidez de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Ángulo de lanzamiento del proyectil 2</source>
      <translation>Ángulo de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Valor del ángulo de lanzamiento del proyectil 2</source>
      <translation>Valor do ángulo de lanzamento do proxectil 2</translation>
    </message>
    <message>
      <source>Masa del proyectil 1</source>
      <translation>Masa do proxectil 1</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 1.</source>
      <translation>m na pantalla, na fila do proxectil 1.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 1</source>
      <translation>Valor da masa do proxectil 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Coeficiente de resistencia do aire do proxectil 1</translation>
    </message>
    <message>
      <source>C1 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C1 na pantalla. 0 é sen resistencia do aire.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 1</source>
      <translation>Valor do coeficiente de resistencia do aire do proxectil 1</translation>
    </message>
    <message>
      <source>Coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Coeficiente de resistencia do aire do proxectil 2</translation>
    </message>
    <message>
      <source>C2 en la pantalla. 0 es sin resistencia del aire.</source>
      <translation>C2 na pantalla. 0 é sen resistencia do aire.</translation>
    </message>
    <message>
      <source>Valor del coeficiente de resistencia del aire del proyectil 2</source>
      <translation>Valor do coeficiente de resistencia do aire do proxectil 2</translation>
    </message>
    <message>
      <source>Tiempo final, común a los dos proyectiles</source>
      <translation>Tempo final, común aos dous proxectís</translation>
    </message>
    <message>
      <source>t en la pantalla, el instante en que termina la simulación y al que se refieren X, Y, V y O.</source>
      <translation>t na pantalla, o instante en que remata a simulación e ao que se refiren X, Y, V e O.</translation>
    </message>
    <message>
      <source>Valor del tiempo final</source>
      <translation>Valor do tempo final</translation>
    </message>
    <message>
      <source>Masa del proyectil 2</source>
      <translation>Masa do proxectil 2</translation>
    </message>
    <message>
      <source>m en la pantalla, en la fila del proyectil 2.</source>
      <translation>m na pantalla, na fila do proxectil 2.</translation>
    </message>
    <message>
      <source>Valor de la masa del proyectil 2</source>
      <translation>Valor da masa do proxectil 2</translation>
    </message>
    <message>
      <source>to, tiempo de lanzamiento</source>
      <translation>to, tempo de lanzamento</translation>
    </message>
    <message>
      <source>Encabeza la columna de los proyectiles 1 y 2.</source>
      <translation>Encabeza a columna dos proxectís 1 e 2.</translation>
    </message>
    <message>
      <source>Xo, posición horizontal de lanzamiento</source>
      <translation>Xo, posición horizontal de lanzamento</translation>
    </message>
    <message>
      <source>Yo, altura de lanzamiento</source>
      <translation>Yo, altura de lanzamento</translation>
    </message>
    <message>
      <source>Vo, rapidez de lanzamiento</source>
      <translation>Vo, rapidez de lanzamento</translation>
    </message>
    <message>
      <source>Oo, ángulo de lanzamiento, en grados</source>
      <translation>Oo, ángulo de lanzamento, en graos</translation>
    </message>
    <message>
      <source>Fila del proyectil 1</source>
      <translation>Fila do proxectil 1</translation>
    </message>
    <message>
      <source>Azul, como su trayectoria.</source>
      <translation>Azul, coma a súa traxectoria.</translation>
    </message>
    <message>
      <source>Fila del proyectil 2</source>
      <translation>Fila do proxectil 2</translation>
    </message>
    <message>
      <source>Roja, como su trayectoria.</source>
      <translation>Vermella, coma a súa traxectoria.</translation>
    </message>
    <message>
      <source>m, masa</source>
      <translation>m, masa</translation>
    </message>
    <message>
      <source>Encabeza la columna de las masas.</source>
      <translation>Encabeza a columna das masas.</translation>
    </message>
    <message>
      <source>C1, coeficiente de resistencia del aire del proyectil 1</source>
      <translation>C1, coeficiente de resistencia do aire do proxectil 1</translation>
    </message>
    <message>
      <source>Encabeza el control de debajo.</source>
      <translation>Encabeza o control de debaixo.</translation>
    </message>
    <message>
      <source>C2, coeficiente de resistencia del aire del proyectil 2</source>
      <translation>C2, coeficiente de resistencia do aire do proxectil 2</translation>
    </message>
    <message>
      <source>t, tiempo final, común a los dos proyectiles</source>
      <translation>t, tempo final, común aos dous proxectís</translation>
    </message>
    <message>
      <source>Fila de la masa y la resistencia del proyectil 1</source>
      <translation>Fila da masa e a resistencia do proxectil 1</translation>
    </message>
    <message>
      <source>En ella están también C2 y t.</source>
      <translation>Nela están tamén C2 e t.</translation>
    </message>
    <message>
      <source>Fila de la masa del proyectil 2</source>
      <translation>Fila da masa do proxectil 2</translation>
    </message>
    <message>
      <source>Columna del proyectil 1</source>
      <translation>Columna do proxectil 1</translation>
    </message>
    <message>
      <source>Columna del proyectil 2</source>
      <translation>Columna do proxectil 2</translation>
    </message>
    <message>
      <source>Fila de la posición horizontal</source>
      <translation>Fila da posición horizontal</translation>
    </message>
    <message>
      <source>X en la pantalla.</source>
      <translation>X na pantalla.</translation>
    </message>
    <message>
      <source>Fila de la altura</source>
      <translation>Fila da altura</translation>
    </message>
    <message>
      <source>Y en la pantalla.</source>
      <translation>Y na pantalla.</translation>
    </message>
    <message>
      <source>Fila de la rapidez</source>
      <translation>Fila da rapidez</translation>
    </message>
    <message>
      <source>V en la pantalla.</source>
      <translation>V na pantalla.</translation>
    </message>
    <message>
      <source>Fila de la dirección del movimiento</source>
      <translation>Fila da dirección do movemento</translation>
    </message>
    <message>
      <source>O en la pantalla, en grados.</source>
      <translation>O na pantalla, en graos.</translation>
    </message>
  </context>
  <context>
    <name>balvento::Form1</name>
    <message>
      <source>Aceptar</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Regresar</source>
      <translation>Volver</translation>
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

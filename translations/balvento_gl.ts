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
</TS>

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
</TS>

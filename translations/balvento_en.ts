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
</TS>

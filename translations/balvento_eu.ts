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
</TS>

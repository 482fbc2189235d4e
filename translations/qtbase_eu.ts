<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
  <context>
    <name>QScrollBar</name>
    <message>
      <source>Scroll here</source>
      <translation>Korritu hona</translation>
    </message>
    <message>
      <source>Left edge</source>
      <translation>Ezkerreko ertza</translation>
    </message>
    <message>
      <source>Right edge</source>
      <translation>Eskuineko ertza</translation>
    </message>
    <message>
      <source>Page left</source>
      <translation>Orria ezkerrera</translation>
    </message>
    <message>
      <source>Page right</source>
      <translation>Orria eskuinera</translation>
    </message>
    <message>
      <source>Scroll left</source>
      <translation>Korritu ezkerrera</translation>
    </message>
    <message>
      <source>Scroll right</source>
      <translation>Korritu eskuinera</translation>
    </message>
    <message>
      <source>Top</source>
      <translation>Goian</translation>
    </message>
    <message>
      <source>Bottom</source>
      <translation>Behean</translation>
    </message>
    <message>
      <source>Page up</source>
      <translation>Orria gora</translation>
    </message>
    <message>
      <source>Page down</source>
      <translation>Orria behera</translation>
    </message>
    <message>
      <source>Scroll up</source>
      <translation>Korritu gora</translation>
    </message>
    <message>
      <source>Scroll down</source>
      <translation>Korritu behera</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>OK</source>
      <translation>Ados</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Gorde</translation>
    </message>
    <message>
      <source>Save All</source>
      <translation>Gorde denak</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ireki</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Bai</translation>
    </message>
    <message>
      <source>Yes to &amp;All</source>
      <translation>Bai &amp;denei</translation>
    </message>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Ez</translation>
    </message>
    <message>
      <source>N&amp;o to All</source>
      <translation>E&amp;z denei</translation>
    </message>
    <message>
      <source>Abort</source>
      <translation>Abortatu</translation>
    </message>
    <message>
      <source>Retry</source>
      <translation>Saiatu berriro</translation>
    </message>
    <message>
      <source>Ignore</source>
      <translation>Ez ikusi egin</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Itxi</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Utzi</translation>
    </message>
    <message>
      <source>Discard</source>
      <translation>Baztertu</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Laguntza</translation>
    </message>
    <message>
      <source>Apply</source>
      <translation>Aplikatu</translation>
    </message>
    <message>
      <source>Reset</source>
      <translation>Berrezarri</translation>
    </message>
    <message>
      <source>Restore Defaults</source>
      <translation>Leheneratu lehenetsiak</translation>
    </message>
  </context>
  <context>
    <name>QDialogButtonBox</name>
    <message>
      <source>OK</source>
      <translation>Ados</translation>
    </message>
  </context>
  <context>
    <name>QMessageBox</name>
    <message>
      <source>Show Details...</source>
      <translation>Erakutsi xehetasunak...</translation>
    </message>
    <message>
      <source>Hide Details...</source>
      <translation>Ezkutatu xehetasunak...</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>Back</source>
      <translation>Atzera</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ireki</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ireki</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Gorde</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>Fitxategiak</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>Erakutsi </translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>'%1' idazketaren aurka babestuta dago.
Hala ere ezabatu nahi duzu?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>Ziur zaude '%1' ezabatu nahi duzula?</translation>
    </message>
    <message>
      <source>List of places and bookmarks</source>
      <translation>Lekuen eta laster-marken zerrenda</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>Fitxategi-&amp;izena:</translation>
    </message>
    <message>
      <source>Alt+Left</source>
      <translation>Alt+Ezkerra</translation>
    </message>
    <message>
      <source>Alt+Up</source>
      <translation>Alt+Gora</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ezabatu</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>Karpeta berria</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>Direktorio gurasoa</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>Karpeta &amp;berria</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Kendu</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>Begiratu hemen:</translation>
    </message>
    <message>
      <source>Alt+Right</source>
      <translation>Alt+Eskuina</translation>
    </message>
    <message>
      <source>Create a New Folder</source>
      <translation>Sortu karpeta berri bat</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>Fitxategi mota:</translation>
    </message>
    <message>
      <source>Find Directory</source>
      <translation>Bilatu direktorioa</translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>Erakutsi &amp;ezkutuko fitxategiak</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Gorde honela</translation>
    </message>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
Ez da direktorioa aurkitu.
Egiaztatu direktorioaren izena zuzena dela.</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>Alboko barra</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>Zerrenda-ikuspegia</translation>
    </message>
    <message>
      <source>&amp;Choose</source>
      <translation>&amp;Aukeratu</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>E&amp;zabatu</translation>
    </message>
    <message>
      <source>All files (*)</source>
      <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
      <source>All Files (*)</source>
      <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
      <source>Directories</source>
      <translation>Direktorioak</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>&amp;Aldatu izena</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>Ezin izan da direktorioa ezabatu.</translation>
    </message>
    <message>
      <source>Directory:</source>
      <translation>Direktorioa:</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 badago lehendik.
Ordeztu nahi duzu?</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Aurrera</translation>
    </message>
    <message>
      <source>Go forward</source>
      <translation>Joan aurrera</translation>
    </message>
    <message>
      <source>Go to the parent directory</source>
      <translation>Joan direktorio gurasora</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>Azken lekuak</translation>
    </message>
    <message>
      <source>Go back</source>
      <translation>Joan atzera</translation>
    </message>
    <message>
      <source>Change to detail view mode</source>
      <translation>Aldatu xehetasun-ikuspegira</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>Sortu karpeta berria</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>Xehetasun-ikuspegia</translation>
    </message>
    <message>
      <source>%1
File not found.
Please verify the correct file name was given.</source>
      <translation>%1
Ez da fitxategia aurkitu.
Egiaztatu fitxategiaren izena zuzena dela.</translation>
    </message>
    <message>
      <source>Change to list view mode</source>
      <translation>Aldatu zerrenda-ikuspegira</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Name</source>
      <translation>Izena</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>Tamaina</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Mota</translation>
    </message>
    <message>
      <source>Kind</source>
      <translation>Mota</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>Aldatze-data</translation>
    </message>
    <message>
      <source>My Computer</source>
      <translation>Nire ordenagailua</translation>
    </message>
    <message>
      <source>Computer</source>
      <translation>Ordenagailua</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Desegin</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Berregin</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>&amp;Ebaki</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Kopiatu</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Itsatsi</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ezabatu</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Hautatu dena</translation>
    </message>
  </context>
  <context>
    <name>QWidgetTextControl</name>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Desegin</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Berregin</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>&amp;Ebaki</translation>
    </message>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Kopiatu</translation>
    </message>
    <message>
      <source>Copy &amp;Link Location</source>
      <translation>Kopiatu &amp;estekaren helbidea</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>&amp;Itsatsi</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ezabatu</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Hautatu dena</translation>
    </message>
  </context>
  <context>
    <name>QCommandLineParser</name>
    <message>
      <source>Usage: %1</source>
      <translation>Erabilera: %1</translation>
    </message>
    <message>
      <source>Options:</source>
      <translation>Aukerak:</translation>
    </message>
    <message>
      <source>Arguments:</source>
      <translation>Argumentuak:</translation>
    </message>
    <message>
      <source>[options]</source>
      <translation>[aukerak]</translation>
    </message>
    <message>
      <source>Displays help on commandline options.</source>
      <translation>Komando-lerroko aukeren laguntza erakusten du.</translation>
    </message>
    <message>
      <source>Displays help including Qt specific options.</source>
      <translation>Laguntza erakusten du, Qt-ren aukera bereziak barne.</translation>
    </message>
    <message>
      <source>Displays version information.</source>
      <translation>Bertsioaren informazioa erakusten du.</translation>
    </message>
    <message>
      <source>Unknown options: %1.</source>
      <translation>Aukera ezezagunak: %1.</translation>
    </message>
    <message>
      <source>Unknown option '%1'.</source>
      <translation>'%1' aukera ezezaguna.</translation>
    </message>
    <message>
      <source>Unexpected value after '%1'.</source>
      <translation>Ustekabeko balioa '%1'-(r)en ondoren.</translation>
    </message>
    <message>
      <source>Missing value after '%1'.</source>
      <translation>Balio bat falta da '%1'-(r)en ondoren.</translation>
    </message>
  </context>
  <context>
    <name>QAbstractSpinBox</name>
    <message>
      <source>&amp;Select All</source>
      <translation>&amp;Hautatu dena</translation>
    </message>
    <message>
      <source>&amp;Step up</source>
      <translation>&amp;Igo</translation>
    </message>
    <message>
      <source>Step &amp;down</source>
      <translation>&amp;Jaitsi</translation>
    </message>
  </context>
</TS>

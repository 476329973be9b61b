<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Zeilenindex außerhalb des Bereichs</translation>
    </message>
</context>
<context>
    <name>TColourFinder</name>
    <message>
        <source>%1 is at x %2, y %3 of the Red section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 liegt bei x %2, y %3 im Roten Schnitt bei %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Green section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 liegt bei x %2, y %3 im Grünen Schnitt bei %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Blue section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 liegt bei x %2, y %3 im Blauen Schnitt bei %4</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <extracomment>The command that asks for a colour and shows it.</extracomment>
        <translation>Farbe suchen …</translation>
    </message>
    <message>
        <source>Colour to find</source>
        <extracomment>What the field that asks for a colour to find is called by screen readers.</extracomment>
        <translation>Gesuchte Farbe</translation>
    </message>
    <message>
        <source>A colour: #8025C8, darkorchid…</source>
        <extracomment>Shown in the empty field that asks for a colour to find.</extracomment>
        <translation>Eine Farbe: #8025C8, darkorchid …</translation>
    </message>
    <message>
        <source>Show the colour</source>
        <extracomment>What Return does in the field that asks for a colour.</extracomment>
        <translation>Farbe zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What Escape does in the field that asks for a colour.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS name such as darkorchid.</source>
        <extracomment>Said in place when the field to find a colour holds no colour.</extracomment>
        <translation>Keine Farbe. Geben Sie #RRGGBB, #RGB, rgb(R, G, B) mit 0 bis 255 oder Prozentwerten, R, G, B oder einen CSS-Namen wie darkorchid ein.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1. See &apos;%2 --help&apos;.</source>
        <extracomment>After an error on the command line: the error, then where to read how the program is called.</extracomment>
        <translation>%1. Siehe &apos;%2 --help&apos;.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Cut of RGB Box</source>
        <translation>Schnitt des RGB-Würfels</translation>
    </message>
    <message>
        <source>Section of the RGB cube</source>
        <translation>Schnitt durch den RGB-Würfel</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Es gibt kein Zeichenfenster, in das gezeichnet werden kann.</translation>
    </message>
    <message>
        <source>Control panel</source>
        <extracomment>Control_Panel.form: ControlPanel.Caption</extracomment>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Control_Panel.form: Button1.Caption</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Control_Panel.form: Button2.Caption</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cut is perpendicular to </source>
        <extracomment>Control_Panel.form: StaticText1.Caption</extracomment>
        <translatorcomment>Stands before the three axis buttons, on the middle one&apos;s line, and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Schnitt quer zur Achse </translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Control_Panel.form: RedButton.Caption</extracomment>
        <translatorcomment>The button is 40 pixels wide: about 20 pixels of text. Where the colour&apos;s name does not fit, add the axis&apos;s letter as a shorter length variant: the button shows the first variant that fits, and screen readers read the first.</translatorcomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green   </source>
        <extracomment>Control_Panel.form: GreenButton.Caption</extracomment>
        <translatorcomment>Beside it, from x = 189, stands the word for axis.</translatorcomment>
        <translation>Grün   </translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Control_Panel.form: BlueButton.Caption</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Coordinate of intersect</source>
        <extracomment>Control_Panel.form: StaticText2.Caption</extracomment>
        <translatorcomment>Stands before the coordinate box and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Koordinate des Schnitts</translation>
    </message>
    <message>
        <source>axis</source>
        <extracomment>Control_Panel.form: StaticText3.Caption</extracomment>
        <translatorcomment>Follows the middle axis button. Where the sentence ends with the axis&apos;s letter, a single space leaves it out.</translatorcomment>
        <translation> </translation>
    </message>
    <message>
        <source>rgbcut authors</source>
        <extracomment>Control_Panel.form: StaticText5.Caption</extracomment>
        <translation>rgbcut-Autoren</translation>
    </message>
    <message>
        <source>Red section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Roter Schnitt bei %1</translation>
    </message>
    <message>
        <source>Green section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Grüner Schnitt bei %1</translation>
    </message>
    <message>
        <source>Blue section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Blauer Schnitt bei %1</translation>
    </message>
    <message>
        <source>Writing sections: %1 of %2</source>
        <extracomment>Progress of writing every section as a file: how many are written, of how many.</extracomment>
        <translation>Schnitte werden geschrieben: %1 von %2</translation>
    </message>
    <message>
        <source>There is no axis named &quot;%1&quot;.</source>
        <translation>Es gibt keine Achse namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Starts with this axis chosen: red (the default), green or blue.</source>
        <extracomment>The help of --axis: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Startet mit dieser Achse: red (die Vorgabe), green oder blue.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The help&apos;s name for the value of --coordinate.</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Starts with this text in the coordinate box (the default 128), read as the box reads it; the section is drawn at once.</source>
        <translation>Startet mit diesem Text im Koordinatenfeld (Vorgabe 128), gelesen, wie das Feld ihn liest; der Schnitt wird sofort gezeichnet.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The help&apos;s name for the value of --cube-output.
----------
The help&apos;s name for the value of --output.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Writes that section to the file as a PNG and ends, with no window.</source>
        <translation>Schreibt diesen Schnitt als PNG in die Datei und endet, ohne Fenster.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The help&apos;s name for the value of --all.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, and ends, with no window.</source>
        <extracomment>The help of --all: red-000.png ... blue-255.png are the files&apos; names and stay in English.</extracomment>
        <translation>Schreibt alle 768 Schnitte in den Ordner, den es bei Bedarf anlegt, als red-000.png ... blue-255.png und endet, ohne Fenster.</translation>
    </message>
    <message>
        <source>Shows plane sections of the RGB colour cube, or writes them as PNG files.
Without options, the control panel starts with Red and 128, the picture white.</source>
        <extracomment>The help&apos;s first lines.</extracomment>
        <translation>Zeigt ebene Schnitte durch den RGB-Farbwürfel oder schreibt sie als PNG-Dateien.
Ohne Optionen startet das Bedienfeld mit Rot und 128, das Bild weiß.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A folder could not be made: its name, then the system&apos;s reason, such as &quot;Not a directory&quot;.</extracomment>
        <translation>Der Ordner &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Unknown axis &apos;%1&apos;: choose red, green or blue.</source>
        <extracomment>An argument fault: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Unbekannte Achse &apos;%1&apos;: red, green oder blue wählen.</translation>
    </message>
    <message>
        <source>Empty name after &apos;%1&apos;.</source>
        <extracomment>An argument fault: an empty file or folder name after the option, such as &apos;--output&apos;.</extracomment>
        <translation>Leerer Name nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--output and --all cannot be given together.</source>
        <translation>--output und --all können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The help&apos;s name for the value of --colour.</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that section.</source>
        <extracomment>The help of --colour: the forms a colour is given in, which stay as they are.</extracomment>
        <translation>Beginnt mit dem Schnitt durch diese Farbe auf der gewählten Achse, ihr Pixel umrandet: #RRGGBB, #RGB, rgb(R, G, B), R, G, B oder ein CSS-Name wie darkorchid. Mit --output wird dieser Schnitt geschrieben.</translation>
    </message>
    <message>
        <source>Not a colour: &apos;%1&apos;. Give #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid.</source>
        <extracomment>An argument fault: the text given as a colour, then the forms a colour may take.</extracomment>
        <translation>Keine Farbe: &apos;%1&apos;. Geben Sie #RRGGBB, #RGB, rgb(R, G, B), R, G, B oder einen CSS-Namen wie darkorchid an.</translation>
    </message>
    <message>
        <source>--colour and --coordinate cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--colour und --coordinate können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--all writes every section: --axis, --coordinate and --colour do not apply.</source>
        <translation>--all schreibt jeden Schnitt: --axis, --coordinate und --colour gelten dafür nicht.</translation>
    </message>
    <message>
        <source>azimuth,elevation</source>
        <extracomment>The help&apos;s name for the value of --view.</extracomment>
        <translation>Azimut,Höhe</translation>
    </message>
    <message>
        <source>Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey axis, from the Red corner&apos;s side towards Green, and is taken modulo 360; the elevation, from -90 to 90, rises towards White.</source>
        <extracomment>The help of --view.</extracomment>
        <translation>Zeigt den Würfel von dieser Seite, in Grad (Vorgabe 15,60): der Azimut dreht um die Grauachse, von der Seite der Ecke Rot zu Grün hin, und wird modulo 360 genommen; die Höhe, von -90 bis 90, steigt zu Weiß hin.</translation>
    </message>
    <message>
        <source>Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 pixels and ends, with no window.</source>
        <translation>Schreibt den Würfel, gesehen von --view, mit dem Schnitt darin als PNG von 512 mal 512 Pixeln in die Datei und endet, ohne Fenster.</translation>
    </message>
    <message>
        <source>Not a view: &apos;%1&apos;. Give AZIMUTH,ELEVATION in degrees, such as 15,60.</source>
        <extracomment>An argument fault: the text given as a view, then the form a view takes.</extracomment>
        <translation>Keine Ansicht: &apos;%1&apos;. Geben Sie AZIMUT,HÖHE in Grad an, etwa 15,60.</translation>
    </message>
    <message>
        <source>--cube-output and --all cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--cube-output und --all können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>Opens the cube window too, the cube seen from --view with the section in it.</source>
        <translation>Öffnet auch das Würfelfenster: der Würfel von --view aus gesehen, mit dem Schnitt darin.</translation>
    </message>
    <message>
        <source>a,b,c</source>
        <extracomment>The help&apos;s name for the value of --plane: its three numbers a, b and c.</extracomment>
        <translation>a,b,c</translation>
    </message>
    <message>
        <source>The section by the plane a R + b G + c B = k instead of an axis&apos;s, a, b and c whole numbers from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes every section of the plane, named after it and numbered from the least k on, such as r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are transparent.</source>
        <extracomment>The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file&apos;s name and stays as it is.</extracomment>
        <translation>Der Schnitt durch die Ebene a R + b G + c B = k statt dem einer Achse; a, b und c ganze Zahlen von -2 bis 2 ohne gemeinsamen Teiler, k durch --offset gegeben. --output schreibt ihn; --all schreibt jeden Schnitt der Ebene, nach ihr benannt und vom kleinsten k an nummeriert, etwa r+g+b_0000.png, sodass die Namen nach k sortiert sind. Pixel außerhalb des Würfels sind durchsichtig.</translation>
    </message>
    <message>
        <source>k</source>
        <extracomment>The help&apos;s name for the value of --offset: the k of the plane&apos;s equation.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>The k of the plane of --plane: a whole number from the least k at which the plane meets the cube to the greatest, such as 0 to 765 for 1,1,1.</source>
        <translation>Das k der Ebene von --plane: eine ganze Zahl vom kleinsten k, bei dem die Ebene den Würfel trifft, bis zum größten, etwa 0 bis 765 für 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.</source>
        <extracomment>An argument fault: the text given as a plane, then the form a plane takes.</extracomment>
        <translation>Keine Ebene: &apos;%1&apos;. Geben Sie a,b,c an, drei ganze Zahlen von -2 bis 2, etwa 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. One of a, b and c at least must not be 0.</source>
        <extracomment>An argument fault: the text given as a plane, whose a, b and c are all 0.</extracomment>
        <translation>Keine Ebene: &apos;%1&apos;. Mindestens eine von a, b und c darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the common factor 2: give %2 for the same planes.</source>
        <extracomment>An argument fault: the text given as a plane, then the same planes without the common factor.</extracomment>
        <translation>&apos;%1&apos; hat den gemeinsamen Teiler 2: geben Sie %2 für dieselben Ebenen an.</translation>
    </message>
    <message>
        <source>--offset goes only with --plane.</source>
        <extracomment>An argument fault: --offset given without --plane, both named as they are typed.</extracomment>
        <translation>--offset geht nur mit --plane.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>%1 und %2 können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--all writes every section of the plane: --offset does not apply.</source>
        <translation>--all schreibt jeden Schnitt der Ebene: --offset gilt nicht.</translation>
    </message>
    <message>
        <source>--plane %1 needs --offset, a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the plane given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--plane %1 braucht --offset, eine ganze Zahl von %2 bis %3 für %4.</translation>
    </message>
    <message>
        <source>Not an offset: &apos;%1&apos;. Give a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the text given as an offset, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>Kein Offset: &apos;%1&apos;. Geben Sie eine ganze Zahl von %2 bis %3 für %4 an.</translation>
    </message>
    <message>
        <source>--offset %1 is outside %2 to %3 for %4.</source>
        <extracomment>An argument fault: the offset given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--offset %1 liegt außerhalb von %2 bis %3 für %4.</translation>
    </message>
</context>
<context>
    <name>TCubeLink</name>
    <message>
        <source>Show the cube</source>
        <translation>Würfel zeigen</translation>
    </message>
</context>
<context>
    <name>TCubeWindow</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Nach oben drehen</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Nach unten drehen</translation>
    </message>
    <message>
        <source>The RGB cube with the section in it</source>
        <extracomment>What screen readers call the cube window&apos;s picture.</extracomment>
        <translation>Der RGB-Würfel mit dem Schnitt darin</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The cube, seen from above %1, azimuth %2°, elevation %3°</source>
        <extracomment>The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.</extracomment>
        <translation>Der Würfel, von oberhalb %1 gesehen, Azimut %2°, Höhe %3°</translation>
    </message>
    <message>
        <source>%1, seen from above %2, azimuth %3°, elevation %4°</source>
        <extracomment>%1 is the section, as &quot;Red section at 128&quot;; %2 the corner nearest the viewer; %3 and %4 angles in degrees.</extracomment>
        <translation>%1, von oberhalb %2 gesehen, Azimut %3°, Höhe %4°</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <extracomment>Cube_Window.form: CubeWindow.Caption</extracomment>
        <translation>RGB-Würfel</translation>
    </message>
    <message>
        <source>Translucent faces</source>
        <translation>Durchscheinende Flächen</translation>
    </message>
    <message>
        <source>Across the view</source>
        <translation>Quer zur Blickrichtung</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>x %1, y %2 — R %3 G %4 B %5 — #%6</source>
        <extracomment>The pixel under the pointer: its column and row, its red, green and blue, and its colour in hexadecimal.</extracomment>
        <translation>x %1, y %2 — R %3 G %4 B %5 — #%6</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <extracomment>Graph2d.form: Draw2D.Caption</extracomment>
        <translation>2D - Kurven</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Up by 1</source>
        <translation>1 höher</translation>
    </message>
    <message>
        <source>Down by 1</source>
        <translation>1 tiefer</translation>
    </message>
    <message>
        <source>Up by 16</source>
        <translation>16 höher</translation>
    </message>
    <message>
        <source>Down by 16</source>
        <translation>16 tiefer</translation>
    </message>
    <message>
        <source>To 0</source>
        <translation>Auf 0</translation>
    </message>
    <message>
        <source>To 255</source>
        <translation>Auf 255</translation>
    </message>
    <message>
        <source>Red axis</source>
        <translation>Achse Rot</translation>
    </message>
    <message>
        <source>Green axis</source>
        <translation>Achse Grün</translation>
    </message>
    <message>
        <source>Blue axis</source>
        <translation>Achse Blau</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>The picture is not 256 by 256 pixels.</source>
        <translation>Das Bild ist nicht 256 × 256 Pixel groß.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Es gibt kein Zeichenfenster, in das gezeichnet werden kann.</translation>
    </message>
    <message>
        <source>Across the grey axis (R + G + B)</source>
        <translation>Quer zur Grauachse (R + G + B)</translation>
    </message>
    <message>
        <source>Red against green (R − G)</source>
        <translation>Rot gegen Grün (R − G)</translation>
    </message>
    <message>
        <source>Red with green (R + G)</source>
        <translation>Rot mit Grün (R + G)</translation>
    </message>
    <message>
        <source>Green against blue (G − B)</source>
        <translation>Grün gegen Blau (G − B)</translation>
    </message>
    <message>
        <source>Green with blue (G + B)</source>
        <translation>Grün mit Blau (G + B)</translation>
    </message>
    <message>
        <source>Red against blue (R − B)</source>
        <translation>Rot gegen Blau (R − B)</translation>
    </message>
    <message>
        <source>Red with blue (R + B)</source>
        <translation>Rot mit Blau (R + B)</translation>
    </message>
    <message>
        <source>a single colour</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube in one colour alone.</extracomment>
        <translation>eine einzige Farbe</translation>
    </message>
    <message>
        <source>a line</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube along one edge.</extracomment>
        <translation>eine Strecke</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>ein Dreieck</translation>
    </message>
    <message>
        <source>a pentagon</source>
        <translation>ein Fünfeck</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>ein Sechseck</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>ein Quadrat</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>ein Rechteck</translation>
    </message>
    <message>
        <source>a quadrilateral</source>
        <translation>ein Viereck</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The submenu of the sections&apos; planes: the axes, and the planes across them.</extracomment>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Section %1 = %2, %3</source>
        <extracomment>Spoken by screen readers after a cut by a plane: %1 its equation&apos;s left side, as &quot;R + G + B&quot;, %2 its whole number, %3 the section&apos;s shape, as &quot;a hexagon&quot;.</extracomment>
        <translation>Schnitt %1 = %2, %3</translation>
    </message>
    <message>
        <source>To the first section</source>
        <translation>Zum ersten Schnitt</translation>
    </message>
    <message>
        <source>To the last section</source>
        <translation>Zum letzten Schnitt</translation>
    </message>
</context>
<context>
    <name>TObject</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>A file could not be written: its name, then the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>&quot;%1&quot; kann nicht gespeichert werden: %2</translation>
    </message>
</context>
</TS>

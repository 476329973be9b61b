<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Índice de línea fuera de rango</translation>
    </message>
</context>
<context>
    <name>TColourFinder</name>
    <message>
        <source>%1 is at x %2, y %3 of the Red section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está en x %2, y %3 de la sección roja en %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Green section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está en x %2, y %3 de la sección verde en %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Blue section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está en x %2, y %3 de la sección azul en %4</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <extracomment>The command that asks for a colour and shows it.</extracomment>
        <translation>Buscar un color…</translation>
    </message>
    <message>
        <source>Colour to find</source>
        <extracomment>What the field that asks for a colour to find is called by screen readers.</extracomment>
        <translation>Color que buscar</translation>
    </message>
    <message>
        <source>A colour: #8025C8, darkorchid…</source>
        <extracomment>Shown in the empty field that asks for a colour to find.</extracomment>
        <translation>Un color: #8025C8, darkorchid…</translation>
    </message>
    <message>
        <source>Show the colour</source>
        <extracomment>What Return does in the field that asks for a colour.</extracomment>
        <translation>Mostrar el color</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What Escape does in the field that asks for a colour.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS name such as darkorchid.</source>
        <extracomment>Said in place when the field to find a colour holds no colour.</extracomment>
        <translation>No es un color. Escriba #RRGGBB, #RGB, rgb(R, G, B) de 0 a 255 o en porcentajes, R, G, B, o un nombre CSS como darkorchid.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1. See &apos;%2 --help&apos;.</source>
        <extracomment>After an error on the command line: the error, then where to read how the program is called.</extracomment>
        <translation>%1. Véase «%2 --help».</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Cut of RGB Box</source>
        <translation>Corte del cubo RGB</translation>
    </message>
    <message>
        <source>Section of the RGB cube</source>
        <translation>Sección del cubo RGB</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>No hay ninguna ventana de dibujo en la que dibujar.</translation>
    </message>
    <message>
        <source>Control panel</source>
        <extracomment>Control_Panel.form: ControlPanel.Caption</extracomment>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Control_Panel.form: Button1.Caption</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Control_Panel.form: Button2.Caption</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cut is perpendicular to </source>
        <extracomment>Control_Panel.form: StaticText1.Caption</extracomment>
        <translatorcomment>Stands before the three axis buttons, on the middle one&apos;s line, and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Corte normal al eje </translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Control_Panel.form: RedButton.Caption</extracomment>
        <translatorcomment>The button is 40 pixels wide: about 20 pixels of text. Where the colour&apos;s name does not fit, add the axis&apos;s letter as a shorter length variant: the button shows the first variant that fits, and screen readers read the first.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Rojo</lengthvariant>
            <lengthvariant>R</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Green   </source>
        <extracomment>Control_Panel.form: GreenButton.Caption</extracomment>
        <translatorcomment>Beside it, from x = 189, stands the word for axis.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Verde</lengthvariant>
            <lengthvariant>G</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Control_Panel.form: BlueButton.Caption</extracomment>
        <translation variants="yes">
            <lengthvariant>Azul</lengthvariant>
            <lengthvariant>B</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Coordinate of intersect</source>
        <extracomment>Control_Panel.form: StaticText2.Caption</extracomment>
        <translatorcomment>Stands before the coordinate box and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Coordenada del corte</translation>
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
        <translation>autores de rgbcut</translation>
    </message>
    <message>
        <source>Red section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Sección roja en %1</translation>
    </message>
    <message>
        <source>Green section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Sección verde en %1</translation>
    </message>
    <message>
        <source>Blue section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Sección azul en %1</translation>
    </message>
    <message>
        <source>Writing sections: %1 of %2</source>
        <extracomment>Progress of writing every section as a file: how many are written, of how many.</extracomment>
        <translation>Escribiendo cortes: %1 de %2</translation>
    </message>
    <message>
        <source>There is no axis named &quot;%1&quot;.</source>
        <translation>No hay ningún eje llamado «%1».</translation>
    </message>
    <message>
        <source>Starts with this axis chosen: red (the default), green or blue.</source>
        <extracomment>The help of --axis: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Empieza con este eje elegido: red (el predeterminado), green o blue.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The help&apos;s name for the value of --coordinate.</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>Starts with this text in the coordinate box (the default 128), read as the box reads it; the section is drawn at once.</source>
        <translation>Empieza con este texto en la casilla de la coordenada (128 de forma predeterminada), leído como lo lee la casilla; el corte se dibuja enseguida.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The help&apos;s name for the value of --cube-output.
----------
The help&apos;s name for the value of --output.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Writes that section to the file as a PNG and ends, with no window.</source>
        <translation>Escribe ese corte en el archivo como PNG y termina, sin ventana.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The help&apos;s name for the value of --all.</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, and ends, with no window.</source>
        <extracomment>The help of --all: red-000.png ... blue-255.png are the files&apos; names and stay in English.</extracomment>
        <translation>Escribe los 768 cortes en la carpeta, creada si hace falta, como red-000.png ... blue-255.png, y termina, sin ventana.</translation>
    </message>
    <message>
        <source>Shows plane sections of the RGB colour cube, or writes them as PNG files.
Without options, the control panel starts with Red and 128, the picture white.</source>
        <extracomment>The help&apos;s first lines.</extracomment>
        <translation>Muestra cortes planos del cubo de colores RGB, o los escribe como archivos PNG.
Sin opciones, el panel de control empieza con Rojo y 128, la imagen en blanco.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A folder could not be made: its name, then the system&apos;s reason, such as &quot;Not a directory&quot;.</extracomment>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown axis &apos;%1&apos;: choose red, green or blue.</source>
        <extracomment>An argument fault: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Eje desconocido «%1»: elija red, green o blue.</translation>
    </message>
    <message>
        <source>Empty name after &apos;%1&apos;.</source>
        <extracomment>An argument fault: an empty file or folder name after the option, such as &apos;--output&apos;.</extracomment>
        <translation>Nombre vacío tras «%1».</translation>
    </message>
    <message>
        <source>--output and --all cannot be given together.</source>
        <translation>--output y --all no pueden darse juntos.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The help&apos;s name for the value of --colour.</extracomment>
        <translation>color</translation>
    </message>
    <message>
        <source>Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that section.</source>
        <extracomment>The help of --colour: the forms a colour is given in, which stay as they are.</extracomment>
        <translation>Empieza con la sección que pasa por este color en el eje elegido, con su píxel rodeado: #RRGGBB, #RGB, rgb(R, G, B), R, G, B o un nombre CSS como darkorchid. Con --output, escribe esa sección.</translation>
    </message>
    <message>
        <source>Not a colour: &apos;%1&apos;. Give #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid.</source>
        <extracomment>An argument fault: the text given as a colour, then the forms a colour may take.</extracomment>
        <translation>No es un color: &apos;%1&apos;. Indique #RRGGBB, #RGB, rgb(R, G, B), R, G, B o un nombre CSS como darkorchid.</translation>
    </message>
    <message>
        <source>--colour and --coordinate cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--colour y --coordinate no pueden darse juntos.</translation>
    </message>
    <message>
        <source>--all writes every section: --axis, --coordinate and --colour do not apply.</source>
        <translation>--all escribe todos los cortes: --axis, --coordinate y --colour no se aplican.</translation>
    </message>
    <message>
        <source>azimuth,elevation</source>
        <extracomment>The help&apos;s name for the value of --view.</extracomment>
        <translation>acimut,elevación</translation>
    </message>
    <message>
        <source>Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey axis, from the Red corner&apos;s side towards Green, and is taken modulo 360; the elevation, from -90 to 90, rises towards White.</source>
        <extracomment>The help of --view.</extracomment>
        <translation>Muestra el cubo desde este lado, en grados (por omisión 15,60): el acimut gira en torno al eje de grises, del lado de la esquina Roja hacia el Verde, y se toma módulo 360; la elevación, de -90 a 90, sube hacia el Blanco.</translation>
    </message>
    <message>
        <source>Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 pixels and ends, with no window.</source>
        <translation>Escribe el cubo visto desde --view, con la sección dentro, en el archivo como PNG de 512 por 512 píxeles y termina, sin ventana.</translation>
    </message>
    <message>
        <source>Not a view: &apos;%1&apos;. Give AZIMUTH,ELEVATION in degrees, such as 15,60.</source>
        <extracomment>An argument fault: the text given as a view, then the form a view takes.</extracomment>
        <translation>No es una vista: &apos;%1&apos;. Indique ACIMUT,ELEVACIÓN en grados, como 15,60.</translation>
    </message>
    <message>
        <source>--cube-output and --all cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--cube-output y --all no pueden darse juntos.</translation>
    </message>
    <message>
        <source>Opens the cube window too, the cube seen from --view with the section in it.</source>
        <translation>Abre también la ventana del cubo: el cubo visto desde --view, con la sección dentro.</translation>
    </message>
    <message>
        <source>a,b,c</source>
        <extracomment>The help&apos;s name for the value of --plane: its three numbers a, b and c.</extracomment>
        <translation>a,b,c</translation>
    </message>
    <message>
        <source>The section by the plane a R + b G + c B = k instead of an axis&apos;s, a, b and c whole numbers from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes every section of the plane, named after it and numbered from the least k on, such as r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are transparent.</source>
        <extracomment>The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file&apos;s name and stays as it is.</extracomment>
        <translation>El corte por el plano a R + b G + c B = k en lugar del de un eje; a, b y c enteros de -2 a 2 sin factor común, y k dado por --offset. --output lo escribe; --all escribe cada corte del plano, con su nombre y numerado desde el menor k, como r+g+b_0000.png, para que los nombres se ordenen por k. Los píxeles fuera del cubo son transparentes.</translation>
    </message>
    <message>
        <source>k</source>
        <extracomment>The help&apos;s name for the value of --offset: the k of the plane&apos;s equation.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>The k of the plane of --plane: a whole number from the least k at which the plane meets the cube to the greatest, such as 0 to 765 for 1,1,1.</source>
        <translation>El k del plano de --plane: un entero desde el menor k en que el plano toca el cubo hasta el mayor, como 0 a 765 para 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.</source>
        <extracomment>An argument fault: the text given as a plane, then the form a plane takes.</extracomment>
        <translation>No es un plano: &apos;%1&apos;. Indique a,b,c, tres enteros de -2 a 2, como 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. One of a, b and c at least must not be 0.</source>
        <extracomment>An argument fault: the text given as a plane, whose a, b and c are all 0.</extracomment>
        <translation>No es un plano: &apos;%1&apos;. Al menos uno de a, b y c no debe ser 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the common factor 2: give %2 for the same planes.</source>
        <extracomment>An argument fault: the text given as a plane, then the same planes without the common factor.</extracomment>
        <translation>&apos;%1&apos; tiene el factor común 2: indique %2 para los mismos planos.</translation>
    </message>
    <message>
        <source>--offset goes only with --plane.</source>
        <extracomment>An argument fault: --offset given without --plane, both named as they are typed.</extracomment>
        <translation>--offset solo va con --plane.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>%1 y %2 no pueden darse juntos.</translation>
    </message>
    <message>
        <source>--all writes every section of the plane: --offset does not apply.</source>
        <translation>--all escribe cada corte del plano: --offset no se aplica.</translation>
    </message>
    <message>
        <source>--plane %1 needs --offset, a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the plane given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--plane %1 necesita --offset, un entero de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>Not an offset: &apos;%1&apos;. Give a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the text given as an offset, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>No es un desplazamiento: &apos;%1&apos;. Indique un entero de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>--offset %1 is outside %2 to %3 for %4.</source>
        <extracomment>An argument fault: the offset given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--offset %1 está fuera de %2 a %3 para %4.</translation>
    </message>
</context>
<context>
    <name>TCubeLink</name>
    <message>
        <source>Show the cube</source>
        <translation>Mostrar el cubo</translation>
    </message>
</context>
<context>
    <name>TCubeWindow</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Girar hacia arriba</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Girar hacia abajo</translation>
    </message>
    <message>
        <source>The RGB cube with the section in it</source>
        <extracomment>What screen readers call the cube window&apos;s picture.</extracomment>
        <translation>El cubo RGB con la sección dentro</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Vista predeterminada</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The cube, seen from above %1, azimuth %2°, elevation %3°</source>
        <extracomment>The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.</extracomment>
        <translation>El cubo, visto desde encima de %1, acimut %2°, elevación %3°</translation>
    </message>
    <message>
        <source>%1, seen from above %2, azimuth %3°, elevation %4°</source>
        <extracomment>%1 is the section, as &quot;Red section at 128&quot;; %2 the corner nearest the viewer; %3 and %4 angles in degrees.</extracomment>
        <translation>%1, vista desde encima de %2, acimut %3°, elevación %4°</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <extracomment>Cube_Window.form: CubeWindow.Caption</extracomment>
        <translation>Cubo RGB</translation>
    </message>
    <message>
        <source>Translucent faces</source>
        <translation>Caras translúcidas</translation>
    </message>
    <message>
        <source>Across the view</source>
        <translation>A través de la vista</translation>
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
        <translation>2D - Curvas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Up by 1</source>
        <translation>Subir 1</translation>
    </message>
    <message>
        <source>Down by 1</source>
        <translation>Bajar 1</translation>
    </message>
    <message>
        <source>Up by 16</source>
        <translation>Subir 16</translation>
    </message>
    <message>
        <source>Down by 16</source>
        <translation>Bajar 16</translation>
    </message>
    <message>
        <source>To 0</source>
        <translation>A 0</translation>
    </message>
    <message>
        <source>To 255</source>
        <translation>A 255</translation>
    </message>
    <message>
        <source>Red axis</source>
        <translation>Eje rojo</translation>
    </message>
    <message>
        <source>Green axis</source>
        <translation>Eje verde</translation>
    </message>
    <message>
        <source>Blue axis</source>
        <translation>Eje azul</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The picture is not 256 by 256 pixels.</source>
        <translation>La imagen no mide 256 × 256 píxeles.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>No hay ninguna ventana de dibujo en la que dibujar.</translation>
    </message>
    <message>
        <source>Across the grey axis (R + G + B)</source>
        <translation>A través del eje de grises (R + G + B)</translation>
    </message>
    <message>
        <source>Red against green (R − G)</source>
        <translation>Rojo contra verde (R − G)</translation>
    </message>
    <message>
        <source>Red with green (R + G)</source>
        <translation>Rojo con verde (R + G)</translation>
    </message>
    <message>
        <source>Green against blue (G − B)</source>
        <translation>Verde contra azul (G − B)</translation>
    </message>
    <message>
        <source>Green with blue (G + B)</source>
        <translation>Verde con azul (G + B)</translation>
    </message>
    <message>
        <source>Red against blue (R − B)</source>
        <translation>Rojo contra azul (R − B)</translation>
    </message>
    <message>
        <source>Red with blue (R + B)</source>
        <translation>Rojo con azul (R + B)</translation>
    </message>
    <message>
        <source>a single colour</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube in one colour alone.</extracomment>
        <translation>un solo color</translation>
    </message>
    <message>
        <source>a line</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube along one edge.</extracomment>
        <translation>un segmento</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triángulo</translation>
    </message>
    <message>
        <source>a pentagon</source>
        <translation>un pentágono</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>un hexágono</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>un cuadrado</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>un rectángulo</translation>
    </message>
    <message>
        <source>a quadrilateral</source>
        <translation>un cuadrilátero</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The submenu of the sections&apos; planes: the axes, and the planes across them.</extracomment>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Section %1 = %2, %3</source>
        <extracomment>Spoken by screen readers after a cut by a plane: %1 its equation&apos;s left side, as &quot;R + G + B&quot;, %2 its whole number, %3 the section&apos;s shape, as &quot;a hexagon&quot;.</extracomment>
        <translation>Corte %1 = %2, %3</translation>
    </message>
    <message>
        <source>To the first section</source>
        <translation>Al primer corte</translation>
    </message>
    <message>
        <source>To the last section</source>
        <translation>Al último corte</translation>
    </message>
</context>
<context>
    <name>TObject</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>A file could not be written: its name, then the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se puede guardar «%1»: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Indice de ligne hors limites</translation>
    </message>
</context>
<context>
    <name>TColourFinder</name>
    <message>
        <source>%1 is at x %2, y %3 of the Red section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 est à x %2, y %3 de la section rouge à %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Green section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 est à x %2, y %3 de la section verte à %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Blue section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 est à x %2, y %3 de la section bleue à %4</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <extracomment>The command that asks for a colour and shows it.</extracomment>
        <translation>Trouver une couleur…</translation>
    </message>
    <message>
        <source>Colour to find</source>
        <extracomment>What the field that asks for a colour to find is called by screen readers.</extracomment>
        <translation>Couleur à trouver</translation>
    </message>
    <message>
        <source>A colour: #8025C8, darkorchid…</source>
        <extracomment>Shown in the empty field that asks for a colour to find.</extracomment>
        <translation>Une couleur : #8025C8, darkorchid…</translation>
    </message>
    <message>
        <source>Show the colour</source>
        <extracomment>What Return does in the field that asks for a colour.</extracomment>
        <translation>Montrer la couleur</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What Escape does in the field that asks for a colour.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS name such as darkorchid.</source>
        <extracomment>Said in place when the field to find a colour holds no colour.</extracomment>
        <translation>Ce n’est pas une couleur. Tapez #RRGGBB, #RGB, rgb(R, G, B) de 0 à 255 ou en pourcentages, R, G, B, ou un nom CSS comme darkorchid.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1. See &apos;%2 --help&apos;.</source>
        <extracomment>After an error on the command line: the error, then where to read how the program is called.</extracomment>
        <translation>%1. Voir « %2 --help ».</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Cut of RGB Box</source>
        <translation>Coupe du cube RVB</translation>
    </message>
    <message>
        <source>Section of the RGB cube</source>
        <translation>Section du cube RVB</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Il n’y a aucune fenêtre de dessin où dessiner.</translation>
    </message>
    <message>
        <source>Control panel</source>
        <extracomment>Control_Panel.form: ControlPanel.Caption</extracomment>
        <translation>Panneau de commande</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Control_Panel.form: Button1.Caption</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Control_Panel.form: Button2.Caption</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cut is perpendicular to </source>
        <extracomment>Control_Panel.form: StaticText1.Caption</extracomment>
        <translatorcomment>Stands before the three axis buttons, on the middle one&apos;s line, and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Coupe normale à l’axe </translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Control_Panel.form: RedButton.Caption</extracomment>
        <translatorcomment>The button is 40 pixels wide: about 20 pixels of text. Where the colour&apos;s name does not fit, add the axis&apos;s letter as a shorter length variant: the button shows the first variant that fits, and screen readers read the first.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Rouge</lengthvariant>
            <lengthvariant>R</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Green   </source>
        <extracomment>Control_Panel.form: GreenButton.Caption</extracomment>
        <translatorcomment>Beside it, from x = 189, stands the word for axis.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Vert</lengthvariant>
            <lengthvariant>V</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Control_Panel.form: BlueButton.Caption</extracomment>
        <translation variants="yes">
            <lengthvariant>Bleu</lengthvariant>
            <lengthvariant>B</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Coordinate of intersect</source>
        <extracomment>Control_Panel.form: StaticText2.Caption</extracomment>
        <translatorcomment>Stands before the coordinate box and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Coordonnée de coupe</translation>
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
        <translation>auteurs de rgbcut</translation>
    </message>
    <message>
        <source>Red section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Section rouge à %1</translation>
    </message>
    <message>
        <source>Green section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Section verte à %1</translation>
    </message>
    <message>
        <source>Blue section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Section bleue à %1</translation>
    </message>
    <message>
        <source>Writing sections: %1 of %2</source>
        <extracomment>Progress of writing every section as a file: how many are written, of how many.</extracomment>
        <translation>Écriture des coupes : %1 sur %2</translation>
    </message>
    <message>
        <source>There is no axis named &quot;%1&quot;.</source>
        <translation>Aucun axe ne s’appelle « %1 ».</translation>
    </message>
    <message>
        <source>Starts with this axis chosen: red (the default), green or blue.</source>
        <extracomment>The help of --axis: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Démarre avec cet axe choisi : red (par défaut), green ou blue.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The help&apos;s name for the value of --coordinate.</extracomment>
        <translation>texte</translation>
    </message>
    <message>
        <source>Starts with this text in the coordinate box (the default 128), read as the box reads it; the section is drawn at once.</source>
        <translation>Démarre avec ce texte dans la zone de coordonnée (128 par défaut), lu comme la zone le lit ; la coupe est dessinée aussitôt.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The help&apos;s name for the value of --cube-output.
----------
The help&apos;s name for the value of --output.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Writes that section to the file as a PNG and ends, with no window.</source>
        <translation>Écrit cette coupe dans le fichier en PNG et se termine, sans fenêtre.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The help&apos;s name for the value of --all.</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, and ends, with no window.</source>
        <extracomment>The help of --all: red-000.png ... blue-255.png are the files&apos; names and stay in English.</extracomment>
        <translation>Écrit les 768 coupes dans le dossier, créé si besoin, sous les noms red-000.png ... blue-255.png, et se termine, sans fenêtre.</translation>
    </message>
    <message>
        <source>Shows plane sections of the RGB colour cube, or writes them as PNG files.
Without options, the control panel starts with Red and 128, the picture white.</source>
        <extracomment>The help&apos;s first lines.</extracomment>
        <translation>Affiche des coupes planes du cube des couleurs RVB, ou les écrit en fichiers PNG.
Sans option, le panneau de commande démarre avec Rouge et 128, l’image blanche.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A folder could not be made: its name, then the system&apos;s reason, such as &quot;Not a directory&quot;.</extracomment>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Unknown axis &apos;%1&apos;: choose red, green or blue.</source>
        <extracomment>An argument fault: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Axe inconnu « %1 » : choisissez red, green ou blue.</translation>
    </message>
    <message>
        <source>Empty name after &apos;%1&apos;.</source>
        <extracomment>An argument fault: an empty file or folder name after the option, such as &apos;--output&apos;.</extracomment>
        <translation>Nom vide après « %1 ».</translation>
    </message>
    <message>
        <source>--output and --all cannot be given together.</source>
        <translation>--output et --all ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The help&apos;s name for the value of --colour.</extracomment>
        <translation>couleur</translation>
    </message>
    <message>
        <source>Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that section.</source>
        <extracomment>The help of --colour: the forms a colour is given in, which stay as they are.</extracomment>
        <translation>Démarre avec la section passant par cette couleur sur l’axe choisi, son pixel entouré : #RRGGBB, #RGB, rgb(R, G, B), R, G, B ou un nom CSS comme darkorchid. Avec --output, écrit cette section.</translation>
    </message>
    <message>
        <source>Not a colour: &apos;%1&apos;. Give #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid.</source>
        <extracomment>An argument fault: the text given as a colour, then the forms a colour may take.</extracomment>
        <translation>Ce n’est pas une couleur : &apos;%1&apos;. Donnez #RRGGBB, #RGB, rgb(R, G, B), R, G, B ou un nom CSS comme darkorchid.</translation>
    </message>
    <message>
        <source>--colour and --coordinate cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--colour et --coordinate ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--all writes every section: --axis, --coordinate and --colour do not apply.</source>
        <translation>--all écrit toutes les coupes : --axis, --coordinate et --colour ne s’appliquent pas.</translation>
    </message>
    <message>
        <source>azimuth,elevation</source>
        <extracomment>The help&apos;s name for the value of --view.</extracomment>
        <translation>azimut,élévation</translation>
    </message>
    <message>
        <source>Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey axis, from the Red corner&apos;s side towards Green, and is taken modulo 360; the elevation, from -90 to 90, rises towards White.</source>
        <extracomment>The help of --view.</extracomment>
        <translation>Montre le cube de ce côté, en degrés (par défaut 15,60) : l’azimut tourne autour de l’axe des gris, du côté du coin Rouge vers le Vert, et se prend modulo 360 ; l’élévation, de -90 à 90, monte vers le Blanc.</translation>
    </message>
    <message>
        <source>Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 pixels and ends, with no window.</source>
        <translation>Écrit le cube vu selon --view, avec la section dedans, dans le fichier en PNG de 512 sur 512 pixels et se termine, sans fenêtre.</translation>
    </message>
    <message>
        <source>Not a view: &apos;%1&apos;. Give AZIMUTH,ELEVATION in degrees, such as 15,60.</source>
        <extracomment>An argument fault: the text given as a view, then the form a view takes.</extracomment>
        <translation>Ce n’est pas une vue : &apos;%1&apos;. Donnez AZIMUT,ÉLÉVATION en degrés, comme 15,60.</translation>
    </message>
    <message>
        <source>--cube-output and --all cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--cube-output et --all ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>Opens the cube window too, the cube seen from --view with the section in it.</source>
        <translation>Ouvre aussi la fenêtre du cube : le cube vu selon --view, avec la section dedans.</translation>
    </message>
    <message>
        <source>a,b,c</source>
        <extracomment>The help&apos;s name for the value of --plane: its three numbers a, b and c.</extracomment>
        <translation>a,b,c</translation>
    </message>
    <message>
        <source>The section by the plane a R + b G + c B = k instead of an axis&apos;s, a, b and c whole numbers from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes every section of the plane, named after it and numbered from the least k on, such as r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are transparent.</source>
        <extracomment>The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file&apos;s name and stays as it is.</extracomment>
        <translation>La coupe par le plan a R + b G + c B = k au lieu de celle d’un axe ; a, b et c entiers de -2 à 2 sans facteur commun, et k donné par --offset. --output l’écrit ; --all écrit chaque coupe du plan, nommée d’après lui et numérotée à partir du plus petit k, comme r+g+b_0000.png, pour que les noms se trient dans l’ordre de k. Les pixels hors du cube sont transparents.</translation>
    </message>
    <message>
        <source>k</source>
        <extracomment>The help&apos;s name for the value of --offset: the k of the plane&apos;s equation.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>The k of the plane of --plane: a whole number from the least k at which the plane meets the cube to the greatest, such as 0 to 765 for 1,1,1.</source>
        <translation>Le k du plan de --plane : un entier du plus petit k auquel le plan rencontre le cube au plus grand, comme 0 à 765 pour 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.</source>
        <extracomment>An argument fault: the text given as a plane, then the form a plane takes.</extracomment>
        <translation>Ce n’est pas un plan : &apos;%1&apos;. Donnez a,b,c, trois entiers de -2 à 2, comme 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. One of a, b and c at least must not be 0.</source>
        <extracomment>An argument fault: the text given as a plane, whose a, b and c are all 0.</extracomment>
        <translation>Ce n’est pas un plan : &apos;%1&apos;. Au moins l’un de a, b et c ne doit pas être 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the common factor 2: give %2 for the same planes.</source>
        <extracomment>An argument fault: the text given as a plane, then the same planes without the common factor.</extracomment>
        <translation>&apos;%1&apos; a le facteur commun 2 : donnez %2 pour les mêmes plans.</translation>
    </message>
    <message>
        <source>--offset goes only with --plane.</source>
        <extracomment>An argument fault: --offset given without --plane, both named as they are typed.</extracomment>
        <translation>--offset ne va qu’avec --plane.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>%1 et %2 ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--all writes every section of the plane: --offset does not apply.</source>
        <translation>--all écrit chaque coupe du plan : --offset ne s’applique pas.</translation>
    </message>
    <message>
        <source>--plane %1 needs --offset, a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the plane given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--plane %1 demande --offset, un entier de %2 à %3 pour %4.</translation>
    </message>
    <message>
        <source>Not an offset: &apos;%1&apos;. Give a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the text given as an offset, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>Ce n’est pas un décalage : &apos;%1&apos;. Donnez un entier de %2 à %3 pour %4.</translation>
    </message>
    <message>
        <source>--offset %1 is outside %2 to %3 for %4.</source>
        <extracomment>An argument fault: the offset given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--offset %1 est hors de %2 à %3 pour %4.</translation>
    </message>
</context>
<context>
    <name>TCubeLink</name>
    <message>
        <source>Show the cube</source>
        <translation>Afficher le cube</translation>
    </message>
</context>
<context>
    <name>TCubeWindow</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Tourner vers le haut</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Tourner vers le bas</translation>
    </message>
    <message>
        <source>The RGB cube with the section in it</source>
        <extracomment>What screen readers call the cube window&apos;s picture.</extracomment>
        <translation>Le cube RVB avec la section dedans</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The cube, seen from above %1, azimuth %2°, elevation %3°</source>
        <extracomment>The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.</extracomment>
        <translation>Le cube, vu d’au-dessus de %1, azimut %2°, élévation %3°</translation>
    </message>
    <message>
        <source>%1, seen from above %2, azimuth %3°, elevation %4°</source>
        <extracomment>%1 is the section, as &quot;Red section at 128&quot;; %2 the corner nearest the viewer; %3 and %4 angles in degrees.</extracomment>
        <translation>%1, vue d’au-dessus de %2, azimut %3°, élévation %4°</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <extracomment>Cube_Window.form: CubeWindow.Caption</extracomment>
        <translation>Cube RVB</translation>
    </message>
    <message>
        <source>Translucent faces</source>
        <translation>Faces translucides</translation>
    </message>
    <message>
        <source>Across the view</source>
        <translation>En travers de la vue</translation>
    </message>
</context>
<context>
    <name>TDraw2D</name>
    <message>
        <source>x %1, y %2 — R %3 G %4 B %5 — #%6</source>
        <extracomment>The pixel under the pointer: its column and row, its red, green and blue, and its colour in hexadecimal.</extracomment>
        <translation>x %1, y %2 — R %3 V %4 B %5 — #%6</translation>
    </message>
    <message>
        <source>2D - Curves</source>
        <extracomment>Graph2d.form: Draw2D.Caption</extracomment>
        <translation>2D - Courbes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Up by 1</source>
        <translation>Monter de 1</translation>
    </message>
    <message>
        <source>Down by 1</source>
        <translation>Descendre de 1</translation>
    </message>
    <message>
        <source>Up by 16</source>
        <translation>Monter de 16</translation>
    </message>
    <message>
        <source>Down by 16</source>
        <translation>Descendre de 16</translation>
    </message>
    <message>
        <source>To 0</source>
        <translation>À 0</translation>
    </message>
    <message>
        <source>To 255</source>
        <translation>À 255</translation>
    </message>
    <message>
        <source>Red axis</source>
        <translation>Axe rouge</translation>
    </message>
    <message>
        <source>Green axis</source>
        <translation>Axe vert</translation>
    </message>
    <message>
        <source>Blue axis</source>
        <translation>Axe bleu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>The picture is not 256 by 256 pixels.</source>
        <translation>L’image ne fait pas 256 × 256 pixels.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Il n’y a aucune fenêtre de dessin où dessiner.</translation>
    </message>
    <message>
        <source>Across the grey axis (R + G + B)</source>
        <translation>En travers de l’axe des gris (R + G + B)</translation>
    </message>
    <message>
        <source>Red against green (R − G)</source>
        <translation>Rouge contre vert (R − G)</translation>
    </message>
    <message>
        <source>Red with green (R + G)</source>
        <translation>Rouge avec vert (R + G)</translation>
    </message>
    <message>
        <source>Green against blue (G − B)</source>
        <translation>Vert contre bleu (G − B)</translation>
    </message>
    <message>
        <source>Green with blue (G + B)</source>
        <translation>Vert avec bleu (G + B)</translation>
    </message>
    <message>
        <source>Red against blue (R − B)</source>
        <translation>Rouge contre bleu (R − B)</translation>
    </message>
    <message>
        <source>Red with blue (R + B)</source>
        <translation>Rouge avec bleu (R + B)</translation>
    </message>
    <message>
        <source>a single colour</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube in one colour alone.</extracomment>
        <translation>une seule couleur</translation>
    </message>
    <message>
        <source>a line</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube along one edge.</extracomment>
        <translation>un segment</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>un triangle</translation>
    </message>
    <message>
        <source>a pentagon</source>
        <translation>un pentagone</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>un hexagone</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>un carré</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>un rectangle</translation>
    </message>
    <message>
        <source>a quadrilateral</source>
        <translation>un quadrilatère</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>The submenu of the sections&apos; planes: the axes, and the planes across them.</extracomment>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Section %1 = %2, %3</source>
        <extracomment>Spoken by screen readers after a cut by a plane: %1 its equation&apos;s left side, as &quot;R + G + B&quot;, %2 its whole number, %3 the section&apos;s shape, as &quot;a hexagon&quot;.</extracomment>
        <translation>Coupe %1 = %2, %3</translation>
    </message>
    <message>
        <source>To the first section</source>
        <translation>À la première coupe</translation>
    </message>
    <message>
        <source>To the last section</source>
        <translation>À la dernière coupe</translation>
    </message>
</context>
<context>
    <name>TObject</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>A file could not be written: its name, then the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d’enregistrer « %1 » : %2</translation>
    </message>
</context>
</TS>

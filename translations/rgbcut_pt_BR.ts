<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Índice de linha fora do intervalo</translation>
    </message>
</context>
<context>
    <name>TColourFinder</name>
    <message>
        <source>%1 is at x %2, y %3 of the Red section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está em x %2, y %3 da seção vermelha em %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Green section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está em x %2, y %3 da seção verde em %4</translation>
    </message>
    <message>
        <source>%1 is at x %2, y %3 of the Blue section at %4</source>
        <extracomment>Spoken by screen readers after Find: %1 the colour as #8025C8, %2 and %3 its column and row, %4 the coordinate.</extracomment>
        <translation>%1 está em x %2, y %3 da seção azul em %4</translation>
    </message>
    <message>
        <source>Find a colour…</source>
        <extracomment>The command that asks for a colour and shows it.</extracomment>
        <translation>Encontrar uma cor…</translation>
    </message>
    <message>
        <source>Colour to find</source>
        <extracomment>What the field that asks for a colour to find is called by screen readers.</extracomment>
        <translation>Cor a encontrar</translation>
    </message>
    <message>
        <source>A colour: #8025C8, darkorchid…</source>
        <extracomment>Shown in the empty field that asks for a colour to find.</extracomment>
        <translation>Uma cor: #8025C8, darkorchid…</translation>
    </message>
    <message>
        <source>Show the colour</source>
        <extracomment>What Return does in the field that asks for a colour.</extracomment>
        <translation>Mostrar a cor</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What Escape does in the field that asks for a colour.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Not a colour. Type #RRGGBB, #RGB, rgb(R, G, B) with 0 to 255 or percentages, R, G, B, or a CSS name such as darkorchid.</source>
        <extracomment>Said in place when the field to find a colour holds no colour.</extracomment>
        <translation>Não é uma cor. Digite #RRGGBB, #RGB, rgb(R, G, B) de 0 a 255 ou em porcentagens, R, G, B, ou um nome CSS como darkorchid.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1. See &apos;%2 --help&apos;.</source>
        <extracomment>After an error on the command line: the error, then where to read how the program is called.</extracomment>
        <translation>%1. Veja “%2 --help”.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Exibe esta ajuda.</translation>
    </message>
    <message>
        <source>Displays the version.</source>
        <translation>Exibe a versão.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>TControlPanel</name>
    <message>
        <source>Cut of RGB Box</source>
        <translation>Corte do cubo RGB</translation>
    </message>
    <message>
        <source>Section of the RGB cube</source>
        <translation>Seção do cubo RGB</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Não há nenhuma janela de desenho onde desenhar.</translation>
    </message>
    <message>
        <source>Control panel</source>
        <extracomment>Control_Panel.form: ControlPanel.Caption</extracomment>
        <translation>Painel de controle</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Control_Panel.form: Button1.Caption</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Control_Panel.form: Button2.Caption</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cut is perpendicular to </source>
        <extracomment>Control_Panel.form: StaticText1.Caption</extracomment>
        <translatorcomment>Stands before the three axis buttons, on the middle one&apos;s line, and must end 123 pixels from its start (about 22 characters).</translatorcomment>
        <translation>Corte normal ao eixo </translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>Control_Panel.form: RedButton.Caption</extracomment>
        <translatorcomment>The button is 40 pixels wide: about 20 pixels of text. Where the colour&apos;s name does not fit, add the axis&apos;s letter as a shorter length variant: the button shows the first variant that fits, and screen readers read the first.</translatorcomment>
        <translation variants="yes">
            <lengthvariant>Vermelho</lengthvariant>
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
        <translation>Coordenada do corte</translation>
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
        <translation>autores do rgbcut</translation>
    </message>
    <message>
        <source>Red section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Seção vermelha em %1</translation>
    </message>
    <message>
        <source>Green section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Seção verde em %1</translation>
    </message>
    <message>
        <source>Blue section at %1</source>
        <extracomment>Spoken by screen readers after a cut; %1 is the coordinate, 0 to 255.</extracomment>
        <translation>Seção azul em %1</translation>
    </message>
    <message>
        <source>Writing sections: %1 of %2</source>
        <extracomment>Progress of writing every section as a file: how many are written, of how many.</extracomment>
        <translation>Gravando cortes: %1 de %2</translation>
    </message>
    <message>
        <source>There is no axis named &quot;%1&quot;.</source>
        <translation>Não há eixo chamado “%1”.</translation>
    </message>
    <message>
        <source>Starts with this axis chosen: red (the default), green or blue.</source>
        <extracomment>The help of --axis: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Inicia com este eixo escolhido: red (o padrão), green ou blue.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>The help&apos;s name for the value of --coordinate.</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>Starts with this text in the coordinate box (the default 128), read as the box reads it; the section is drawn at once.</source>
        <translation>Inicia com este texto na caixa da coordenada (o padrão é 128), lido como a caixa o lê; o corte é desenhado na hora.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The help&apos;s name for the value of --cube-output.
----------
The help&apos;s name for the value of --output.</extracomment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Writes that section to the file as a PNG and ends, with no window.</source>
        <translation>Grava esse corte no arquivo como PNG e termina, sem janela.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The help&apos;s name for the value of --all.</extracomment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Writes all 768 sections into the folder, made if need be, as red-000.png ... blue-255.png, and ends, with no window.</source>
        <extracomment>The help of --all: red-000.png ... blue-255.png are the files&apos; names and stay in English.</extracomment>
        <translation>Grava os 768 cortes na pasta, criada se preciso, como red-000.png ... blue-255.png, e termina, sem janela.</translation>
    </message>
    <message>
        <source>Shows plane sections of the RGB colour cube, or writes them as PNG files.
Without options, the control panel starts with Red and 128, the picture white.</source>
        <extracomment>The help&apos;s first lines.</extracomment>
        <translation>Mostra cortes planos do cubo de cores RGB, ou os grava como arquivos PNG.
Sem opções, o painel de controle inicia com Vermelho e 128, a imagem em branco.</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A folder could not be made: its name, then the system&apos;s reason, such as &quot;Not a directory&quot;.</extracomment>
        <translation>Não é possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Unknown axis &apos;%1&apos;: choose red, green or blue.</source>
        <extracomment>An argument fault: red, green and blue are typed as they are and stay in English.</extracomment>
        <translation>Eixo desconhecido “%1”: escolha red, green ou blue.</translation>
    </message>
    <message>
        <source>Empty name after &apos;%1&apos;.</source>
        <extracomment>An argument fault: an empty file or folder name after the option, such as &apos;--output&apos;.</extracomment>
        <translation>Nome vazio após “%1”.</translation>
    </message>
    <message>
        <source>--output and --all cannot be given together.</source>
        <translation>--output e --all não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>colour</source>
        <extracomment>The help&apos;s name for the value of --colour.</extracomment>
        <translation>cor</translation>
    </message>
    <message>
        <source>Starts with the section through this colour on the chosen axis, its pixel ringed: #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid. With --output, writes that section.</source>
        <extracomment>The help of --colour: the forms a colour is given in, which stay as they are.</extracomment>
        <translation>Começa com a seção que passa por esta cor no eixo escolhido, com seu pixel circundado: #RRGGBB, #RGB, rgb(R, G, B), R, G, B ou um nome CSS como darkorchid. Com --output, grava essa seção.</translation>
    </message>
    <message>
        <source>Not a colour: &apos;%1&apos;. Give #RRGGBB, #RGB, rgb(R, G, B), R, G, B or a CSS name such as darkorchid.</source>
        <extracomment>An argument fault: the text given as a colour, then the forms a colour may take.</extracomment>
        <translation>Não é uma cor: &apos;%1&apos;. Informe #RRGGBB, #RGB, rgb(R, G, B), R, G, B ou um nome CSS como darkorchid.</translation>
    </message>
    <message>
        <source>--colour and --coordinate cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--colour e --coordinate não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>--all writes every section: --axis, --coordinate and --colour do not apply.</source>
        <translation>--all grava todos os cortes: --axis, --coordinate e --colour não se aplicam.</translation>
    </message>
    <message>
        <source>azimuth,elevation</source>
        <extracomment>The help&apos;s name for the value of --view.</extracomment>
        <translation>azimute,elevação</translation>
    </message>
    <message>
        <source>Sees the cube from this side, in degrees (the default 15,60): the azimuth turns about the grey axis, from the Red corner&apos;s side towards Green, and is taken modulo 360; the elevation, from -90 to 90, rises towards White.</source>
        <extracomment>The help of --view.</extracomment>
        <translation>Mostra o cubo deste lado, em graus (o padrão é 15,60): o azimute gira em torno do eixo dos cinzas, do lado do canto Vermelho para o Verde, e é tomado módulo 360; a elevação, de -90 a 90, sobe para o Branco.</translation>
    </message>
    <message>
        <source>Writes the cube seen from --view, with the section in it, to the file as a PNG of 512 by 512 pixels and ends, with no window.</source>
        <translation>Grava o cubo visto de --view, com a seção dentro, no arquivo como PNG de 512 por 512 pixels e termina, sem janela.</translation>
    </message>
    <message>
        <source>Not a view: &apos;%1&apos;. Give AZIMUTH,ELEVATION in degrees, such as 15,60.</source>
        <extracomment>An argument fault: the text given as a view, then the form a view takes.</extracomment>
        <translation>Não é uma vista: &apos;%1&apos;. Informe AZIMUTE,ELEVAÇÃO em graus, como 15,60.</translation>
    </message>
    <message>
        <source>--cube-output and --all cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>--cube-output e --all não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>Opens the cube window too, the cube seen from --view with the section in it.</source>
        <translation>Abre também a janela do cubo: o cubo visto de --view, com a seção dentro.</translation>
    </message>
    <message>
        <source>a,b,c</source>
        <extracomment>The help&apos;s name for the value of --plane: its three numbers a, b and c.</extracomment>
        <translation>a,b,c</translation>
    </message>
    <message>
        <source>The section by the plane a R + b G + c B = k instead of an axis&apos;s, a, b and c whole numbers from -2 to 2 with no common factor, and k given by --offset. --output writes it; --all writes every section of the plane, named after it and numbered from the least k on, such as r+g+b_0000.png, so that the names sort in order of k. Pixels outside the cube are transparent.</source>
        <extracomment>The help of --plane: R, G and B are red, green and blue; r+g+b_0000.png is a file&apos;s name and stays as it is.</extracomment>
        <translation>O corte pelo plano a R + b G + c B = k em vez do de um eixo; a, b e c inteiros de -2 a 2 sem fator comum, e k dado por --offset. --output o grava; --all grava cada corte do plano, com o nome dele e numerado a partir do menor k, como r+g+b_0000.png, para que os nomes fiquem na ordem de k. Pixels fora do cubo são transparentes.</translation>
    </message>
    <message>
        <source>k</source>
        <extracomment>The help&apos;s name for the value of --offset: the k of the plane&apos;s equation.</extracomment>
        <translation>k</translation>
    </message>
    <message>
        <source>The k of the plane of --plane: a whole number from the least k at which the plane meets the cube to the greatest, such as 0 to 765 for 1,1,1.</source>
        <translation>O k do plano de --plane: um inteiro do menor k em que o plano encontra o cubo até o maior, como 0 a 765 para 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. Give a,b,c, three whole numbers from -2 to 2, such as 1,1,1.</source>
        <extracomment>An argument fault: the text given as a plane, then the form a plane takes.</extracomment>
        <translation>Não é um plano: &apos;%1&apos;. Informe a,b,c, três inteiros de -2 a 2, como 1,1,1.</translation>
    </message>
    <message>
        <source>Not a plane: &apos;%1&apos;. One of a, b and c at least must not be 0.</source>
        <extracomment>An argument fault: the text given as a plane, whose a, b and c are all 0.</extracomment>
        <translation>Não é um plano: &apos;%1&apos;. Pelo menos um de a, b e c não pode ser 0.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has the common factor 2: give %2 for the same planes.</source>
        <extracomment>An argument fault: the text given as a plane, then the same planes without the common factor.</extracomment>
        <translation>&apos;%1&apos; tem o fator comum 2: informe %2 para os mesmos planos.</translation>
    </message>
    <message>
        <source>--offset goes only with --plane.</source>
        <extracomment>An argument fault: --offset given without --plane, both named as they are typed.</extracomment>
        <translation>--offset só vale com --plane.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together.</source>
        <extracomment>An argument fault: two options that do not go together, named as they are typed.</extracomment>
        <translation>%1 e %2 não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>--all writes every section of the plane: --offset does not apply.</source>
        <translation>--all grava cada corte do plano: --offset não se aplica.</translation>
    </message>
    <message>
        <source>--plane %1 needs --offset, a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the plane given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--plane %1 precisa de --offset, um inteiro de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>Not an offset: &apos;%1&apos;. Give a whole number from %2 to %3 for %4.</source>
        <extracomment>An argument fault: the text given as an offset, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>Não é um deslocamento: &apos;%1&apos;. Informe um inteiro de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>--offset %1 is outside %2 to %3 for %4.</source>
        <extracomment>An argument fault: the offset given, then the least and greatest k, and the plane&apos;s left side.</extracomment>
        <translation>--offset %1 está fora de %2 a %3 para %4.</translation>
    </message>
</context>
<context>
    <name>TCubeLink</name>
    <message>
        <source>Show the cube</source>
        <translation>Mostrar o cubo</translation>
    </message>
</context>
<context>
    <name>TCubeWindow</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>Turn up</source>
        <translation>Girar para cima</translation>
    </message>
    <message>
        <source>Turn down</source>
        <translation>Girar para baixo</translation>
    </message>
    <message>
        <source>The RGB cube with the section in it</source>
        <extracomment>What screen readers call the cube window&apos;s picture.</extracomment>
        <translation>O cubo RGB com a seção dentro</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Visualização padrão</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The command that opens the picture&apos;s menu, as screen readers list it with its key.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The cube, seen from above %1, azimuth %2°, elevation %3°</source>
        <extracomment>The cube window before any section is drawn; %1 is the corner nearest the viewer, %2 and %3 angles in degrees.</extracomment>
        <translation>O cubo, visto de cima de %1, azimute %2°, elevação %3°</translation>
    </message>
    <message>
        <source>%1, seen from above %2, azimuth %3°, elevation %4°</source>
        <extracomment>%1 is the section, as &quot;Red section at 128&quot;; %2 the corner nearest the viewer; %3 and %4 angles in degrees.</extracomment>
        <translation>%1, vista de cima de %2, azimute %3°, elevação %4°</translation>
    </message>
    <message>
        <source>RGB cube</source>
        <extracomment>Cube_Window.form: CubeWindow.Caption</extracomment>
        <translation>Cubo RGB</translation>
    </message>
    <message>
        <source>Translucent faces</source>
        <translation>Faces translúcidas</translation>
    </message>
    <message>
        <source>Across the view</source>
        <translation>Através da vista</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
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
        <translation>Subir 1</translation>
    </message>
    <message>
        <source>Down by 1</source>
        <translation>Descer 1</translation>
    </message>
    <message>
        <source>Up by 16</source>
        <translation>Subir 16</translation>
    </message>
    <message>
        <source>Down by 16</source>
        <translation>Descer 16</translation>
    </message>
    <message>
        <source>To 0</source>
        <translation>Para 0</translation>
    </message>
    <message>
        <source>To 255</source>
        <translation>Para 255</translation>
    </message>
    <message>
        <source>Red axis</source>
        <translation>Eixo vermelho</translation>
    </message>
    <message>
        <source>Green axis</source>
        <translation>Eixo verde</translation>
    </message>
    <message>
        <source>Blue axis</source>
        <translation>Eixo azul</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>The picture is not 256 by 256 pixels.</source>
        <translation>A imagem não tem 256 × 256 pixels.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>There is no drawing window to draw on.</source>
        <translation>Não há nenhuma janela de desenho onde desenhar.</translation>
    </message>
    <message>
        <source>Across the grey axis (R + G + B)</source>
        <translation>Através do eixo dos cinzas (R + G + B)</translation>
    </message>
    <message>
        <source>Red against green (R − G)</source>
        <translation>Vermelho contra verde (R − G)</translation>
    </message>
    <message>
        <source>Red with green (R + G)</source>
        <translation>Vermelho com verde (R + G)</translation>
    </message>
    <message>
        <source>Green against blue (G − B)</source>
        <translation>Verde contra azul (G − B)</translation>
    </message>
    <message>
        <source>Green with blue (G + B)</source>
        <translation>Verde com azul (G + B)</translation>
    </message>
    <message>
        <source>Red against blue (R − B)</source>
        <translation>Vermelho contra azul (R − B)</translation>
    </message>
    <message>
        <source>Red with blue (R + B)</source>
        <translation>Vermelho com azul (R + B)</translation>
    </message>
    <message>
        <source>a single colour</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube in one colour alone.</extracomment>
        <translation>uma única cor</translation>
    </message>
    <message>
        <source>a line</source>
        <extracomment>The shape of a plane&apos;s section that meets the cube along one edge.</extracomment>
        <translation>um segmento</translation>
    </message>
    <message>
        <source>a triangle</source>
        <translation>um triângulo</translation>
    </message>
    <message>
        <source>a pentagon</source>
        <translation>um pentágono</translation>
    </message>
    <message>
        <source>a hexagon</source>
        <translation>um hexágono</translation>
    </message>
    <message>
        <source>a square</source>
        <translation>um quadrado</translation>
    </message>
    <message>
        <source>a rectangle</source>
        <translation>um retângulo</translation>
    </message>
    <message>
        <source>a quadrilateral</source>
        <translation>um quadrilátero</translation>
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
        <translation>Para o primeiro corte</translation>
    </message>
    <message>
        <source>To the last section</source>
        <translation>Para o último corte</translation>
    </message>
</context>
<context>
    <name>TObject</name>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <extracomment>A file could not be written: its name, then the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Não é possível salvar “%1”: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>GB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="14"/>
        <source>The name cannot be empty.</source>
        <translation>O nome não pode estar vazio.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>O nome «%1» não é permitido.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>O carácter «%1» não é permitido no nome.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  B</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="17"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="18"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="19"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>Adicionado o diagnóstico de contentores</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Adicionada uma janela de visualização do registo</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Melhorado o design da aplicação</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Foram adicionadas novas ferramentas para trabalhar com contentores. Agora o contentor permite mover elementos, criar novos diretórios e criar novas ligações (atalhos)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Melhorada a interação com o sistema de ficheiros do contentor</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Adicionada uma janela de apoio ao projeto</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Corrigidos erros na árvore de apresentação do sistema de ficheiros do contentor</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Melhorada a caixa de diálogo de progresso das operações do contentor</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Corrigidos alguns erros ao trabalhar com o contentor</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Melhorado o design das caixas de diálogo da aplicação</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Corrigidos alguns erros no trabalho com contentores</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Adicionado suporte para o algoritmo de compressão Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Adicionado suporte para Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Pré-visualização integrada de texto e imagens com duplo clique</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Caixa de diálogo «Abrir com» para tipos de ficheiro não reconhecidos</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Melhorado o arrastar e largar no Windows e no macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Atualizada a integração com o Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Adicionados mais idiomas da interface</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Realce de sintaxe na pré-visualização de texto integrada</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Zoom e painel de controlo na pré-visualização de imagens</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Ícones próprios para ficheiros .sbx e .sbp no Windows, macOS e Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Integração dos ficheiros .sbx e .sbp com o ambiente de trabalho Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Corrigidos ficheiros vazios ao extrair uma pasta</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Pré-visualização do ficheiro completo com confirmação para ficheiros grandes</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>O vídeo e o áudio são extraídos para uma pasta temporária para pré-visualização, com progresso</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Velocidade e taxa de compressão na caixa de diálogo de progresso</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Um contentor ilegível indica agora as causas possíveis e oferece o registo e uma nova tentativa da palavra-passe</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Contentores só de leitura: as ações de modificação estão desativadas e o título da janela indica-o</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Nomes inválidos e mover uma pasta para dentro de si própria são recusados com um motivo</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>A pesquisa começa aos três caracteres; os resultados são limitados e é mostrada a contagem real encontrada</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Uma pesquisa demasiado curta é indicada como tal em vez de zero resultados</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>As datas dos elementos mostram agora a hora de modificação do ficheiro</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Imagem de disco do macOS e pacote de instalação para Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>A ferramenta de consola já não falha no arranque em Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Os binários são compilados para o macOS 13 em vez da versão da máquina de compilação</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>A aplicação para macOS inclui o seu próprio ícone</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>A imagem de disco mostra a arte do produto como fundo</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>A extração abre agora a pasta escolhida em vez da pasta superior</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>No Linux o gestor de ficheiros abre finalmente após a extração</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>As ligações na lista de ficheiros têm um distintivo redondo de alias, como no Finder do macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>O cabeçalho de grupo do ecrã inicial volta a mostrar ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Leitor de áudio e vídeo integrado diretamente a partir do contentor, sem extrair para o disco</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Vinil, partículas, espetro radial e osciloscópio — um visualizador de música à escolha</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Cofre: um contentor só de leitura que proíbe a extração e permite a pré-visualização a partir da memória</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>As partes em falta são listadas por número em vez de deixar uma extração parcial</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Uma extração interrompida pode ser retomada ou recomeçada</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>A opção «Eliminar partes após a extração» liberta as partes já processadas</translation>
    </message>
</context>
</TS>

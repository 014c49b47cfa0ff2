<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>字节</translation>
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
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>不允许使用名称“%1”。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>名称中不允许使用字符“%1”。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  字节</translation>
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
        <translation>新增容器诊断</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>新增日志显示窗口</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>改进应用程序设计</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>新增了用于处理容器的工具。现在可以在容器中移动项目、创建新目录以及创建新链接（快捷方式）</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>改进与容器文件系统的交互</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>新增项目支持窗口</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>修复容器文件系统显示树中的错误</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>改进容器操作进度对话框</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>修复处理容器时的一些错误</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>改进应用程序对话框的设计</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>修复容器操作中的一些错误</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>新增对 Snappy 压缩算法的支持</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>新增对 Linux 操作系统的支持</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>双击即可内置预览文本和图像</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>针对无法识别的文件类型提供“打开方式”对话框</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>改进 Windows 和 macOS 上的拖放</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>更新 Veltra 集成</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>新增更多界面语言</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>内置文本预览支持语法高亮</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>图像预览支持缩放和控制面板</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>在 Windows、macOS 和 Linux 上为 .sbx 和 .sbp 文件提供专属图标</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>.sbx 和 .sbp 文件的 Linux 桌面集成</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>修复解压文件夹时出现空文件的问题</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>大文件经确认后可预览完整文件</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>预览时视频和音频会解压到临时文件夹，并显示进度</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>进度对话框中显示速度和压缩率</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>无法读取的容器现在会列出可能的原因，并提供日志和重新输入密码</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>只读容器：修改操作被禁用，窗口标题会注明</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>无效名称以及将文件夹移入其自身的操作会被拒绝并说明原因</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>搜索从三个字符开始；结果数量有上限，并显示实际找到的数量</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>过短的查询会直接提示，而不是显示零个结果</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>项目日期现在显示文件的修改时间</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>适用于 Apple Silicon 的 macOS 磁盘映像和安装包</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>控制台工具在 Apple Silicon 上启动时不再崩溃</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>二进制文件针对 macOS 13 构建，而非构建机器的版本</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>macOS 应用程序自带专属图标</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>磁盘映像以产品插图作为背景</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>解压后现在打开所选文件夹，而不是其上级文件夹</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>在 Linux 上解压后终于会打开文件管理器</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>文件列表中的链接带有圆形替身徽标，与 macOS 访达相同</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>启动画面的分组标题再次显示为 ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>内置音频和视频播放器，直接从容器播放，无需解压到磁盘</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>黑胶唱片、粒子、径向频谱和示波器 —— 可选的音乐可视化效果</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>保险库：禁止解压、仅允许从内存预览的只读容器</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>缺失的分卷按编号列出，而不会留下不完整的解压结果</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>中断的解压可以继续或重新开始</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>“解压后删除分卷”选项会释放已处理的分卷</translation>
    </message>
</context>
</TS>

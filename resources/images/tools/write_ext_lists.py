#!/usr/bin/env python3
# Writes the ten extension lists under resources/images/ext_list/: UTF-8, CR LF line
# ends with none after the last line. The browser takes the first word of each line
# (after one leading dot) and ignores the rest, so the descriptions are free text; the
# order of the lines and which lists carry a dot must stay as they are.
import os

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "ext_list")

C3, C2, C1 = "очень распространён", "распространён", "встречается редко"

BIN = ["lib", "dll", "a", "bin", "so", "o", "hex", "ani", "cpl", "cur", "dat", "db", "deskthemepack",
       "diagcab", "diagpkg", "dmp", "drv", "icl", "ics", "key", "mod", "mpa", "msc", "msstyles", "msu",
       "nomedia", "ocx", "prf", "ps1", "reg", "rom", "rtp", "scr", "shs", "spl", "sys", "theme", "themepack"]
# Lines of the plain lists that end in a blank or a tab, as hand-kept lists do.
BIN_TRAILING = {"hex": " ", "nomedia": "\t", "rom": " "}

DOC = [(".DOCX", "Документ Microsoft Word", C3), (".DOC", "Документ Microsoft Word 97–2003", C3),
       (".DOCM", "Документ Word с макросами", C2), (".DOTX", "Шаблон документа Word", C2),
       (".DOT", "Шаблон документа Word 97–2003", C1), (".DOTM", "Шаблон Word с макросами", C1),
       (".ods", "Электронная таблица OpenDocument", C2), (".odt", "Текстовый документ OpenDocument", C2),
       (".one", "Записная книжка OneNote", C1), (".oxps", "Документ OpenXPS", C1),
       (".pages", "Документ Apple Pages", C2), (".pkg", "Пакет документа", C1)]

PPT = [(".PPTX", "Презентация PowerPoint", C3), (".PPT", "Презентация PowerPoint 97–2003", C3),
       (".PPTM", "Презентация с макросами", C2), (".PPSX", "Демонстрация PowerPoint", C2),
       (".PPS", "Демонстрация PowerPoint 97–2003", C2), (".PPSM", "Демонстрация с макросами", C1),
       (".POTX", "Шаблон презентации", C2), (".POT", "Шаблон презентации 97–2003", C1),
       (".POTM", "Шаблон презентации с макросами", C1), (".PPAM", "Надстройка PowerPoint", C1),
       (".PPA", "Надстройка PowerPoint 97–2003", C1), (".sldm", "Слайд с макросами", C1)]

TEXT = [(".asp", "Страница Active Server Pages", C2), (".cdd", "Документ ConceptDraw", C1),
        (".cpp", "Исходный текст на C++", C3), (".doc", "Текстовый документ", C3),
        (".epub", "Электронная книга EPUB", C3), (".fb2", "Электронная книга FictionBook", C2),
        (".gpx", "Маршрут GPS в XML", C2), (".ibooks", "Книга Apple iBooks", C1),
        (".kml", "Географическая разметка KML", C2), (".mobi", "Электронная книга Mobipocket", C2),
        (".pl", "Сценарий Perl", C2), (".pot", "Шаблон перевода gettext", C1),
        (".ps", "Документ PostScript", C2), (".pub", "Публикация Microsoft Publisher", C1),
        (".rtf", "Форматированный текст RTF", C3), (".sdf", "Стандартный файл данных", C1),
        (".sgml", "Разметка SGML", C1), (".snb", "Книга Samsung Note", C1),
        (".wpd", "Документ WordPerfect", C1), (".wps", "Документ Microsoft Works", C1),
        (".xps", "Документ XPS", C2), (".apt", "Текст для обработки Almost Plain Text", C1),
        (".err", "Журнал ошибок", C2), (".log", "Журнал событий", C3),
        (".pwi", "Заметка Pocket Word", C1), (".sub", "Субтитры", C2),
        (".ttf", "Шрифт TrueType", C3), (".tex", "Исходный текст LaTeX", C2),
        (".text", "Простой текст", C2), (".cmake", "Сценарий сборки CMake", C2)]

ARCH = [(".7z", "Архив 7-Zip", C3), (".ace", "Архив WinACE", C1), (".arj", "Архив ARJ", C1),
        (".bin", "Двоичный образ диска", C2), (".cab", "Архив Windows Cabinet", C2),
        (".cbr", "Комикс в архиве RAR", C1), (".deb", "Пакет Debian", C3), (".gz", "Сжатый файл gzip", C3),
        (".gzip", "Сжатый файл gzip", C2), (".jar", "Архив Java", C3), (".one", "Сжатый пакет", C1),
        (".pak", "Игровой архив", C2), (".pkg", "Пакет установки", C2), (".ppt", "Упакованная презентация", C1),
        (".rar", "Архив RAR", C3), (".rpm", "Пакет RPM", C2), (".sh", "Самораспаковывающийся сценарий", C2),
        (".sib", "Архив Sibelius", C1), (".sis", "Пакет Symbian", C1), (".sisx", "Пакет Symbian с подписью", C1),
        (".sit", "Архив StuffIt", C1), (".sitx", "Архив StuffIt X", C1), (".spl", "Архив спула", C1),
        (".tar", "Архив tar", C3), (".tar-gz", "Архив tar, сжатый gzip", C2),
        (".tgz", "Архив tar, сжатый gzip", C2), (".xar", "Архив XAR", C1), (".zip", "Архив ZIP", C3),
        (".zipx", "Расширенный архив ZIP", C1)]

AUDIO = [(".aac", "Звук AAC", C3), (".ac3", "Звук Dolby Digital", C2), (".aif", "Звук AIFF", C2),
         (".aiff", "Звук AIFF", C2), (".amr", "Речь AMR", C2), (".aob", "Звук DVD-Audio", C1),
         (".ape", "Звук Monkey's Audio", C1), (".asf", "Поток Advanced Systems Format", C2),
         (".aud", "Звук игр и автоответчиков", C1), (".awb", "Речь AMR-WB", C1), (".bin", "Звуковые данные", C1),
         (".bwg", "Проект BrainWave Generator", C1), (".cdr", "Звук с аудио-CD", C1),
         (".flac", "Звук без потерь FLAC", C3), (".gpx", "Табулатура Guitar Pro", C1),
         (".ics", "Звук IC Recorder", C1), (".iff", "Звук IFF", C1), (".m", "Звуковой модуль", C1),
         (".m3u", "Список воспроизведения", C3), (".m3u8", "Список воспроизведения UTF-8", C2),
         (".m4a", "Звук MPEG-4", C3), (".m4b", "Аудиокнига MPEG-4", C2), (".m4p", "Защищённый звук MPEG-4", C1),
         (".m4r", "Мелодия звонка iPhone", C2), (".mid", "Мелодия MIDI", C2), (".midi", "Мелодия MIDI", C2),
         (".mod", "Трекерный модуль", C1), (".mp3", "Звук MP3", C3), (".mpa", "Звук MPEG", C2),
         (".mpp", "Звук Musepack", C1), (".msc", "Мелодия Musicator", C1), (".msv", "Запись диктофона Sony", C1),
         (".mts", "Звуковая дорожка AVCHD", C1), (".nkc", "Звук Native Instruments", C1),
         (".ogg", "Звук Ogg Vorbis", C3), (".ps", "Поток MPEG-PS", C1), (".ra", "Звук RealAudio", C1),
         (".ram", "Ссылка RealAudio", C1), (".sdf", "Звуковые данные", C1), (".sib", "Партитура Sibelius", C1),
         (".sln", "Звук Silicon Graphics", C1), (".spl", "Звук FutureSplash", C1), (".srt", "Субтитры SubRip", C2),
         (".temp", "Временная запись", C1), (".vb", "Звук игр", C1), (".wav", "Звук WAVE", C3),
         (".wave", "Звук WAVE", C2), (".wm", "Windows Media", C2), (".wma", "Звук Windows Media", C3),
         (".wpd", "Звук WordPerfect", C1), (".xsb", "Звуковой банк XACT", C1), (".xwb", "Волновой банк XACT", C1)]

EXCEL = [(".XLSX", "Книга Microsoft Excel", C3), (".XLS", "Книга Excel 97–2003", C3),
         (".XLSM", "Книга Excel с макросами", C2), (".XLTX", "Шаблон книги Excel", C2),
         (".XLT", "Шаблон книги Excel 97–2003", C1), (".XLTM", "Шаблон Excel с макросами", C1),
         (".XLSB", "Двоичная книга Excel", C2), (".XLAM", "Надстройка Excel", C1),
         (".XLA", "Надстройка Excel 97–2003", C1), (".xar", "Автосохранение Excel", C1),
         (".xlr", "Таблица Microsoft Works", C1)]

IMAGE = ["icns", "BMP", "ECW", "GIF", "ICO", "ILBM", "JPEG", "jpg", "MrSID", "PCX", "PNG", "PSD", "TGA",
         "TIFF", "JFIF", "WebP", "XBM", "XPS", "RLA", "RPF", "PNM", "asf", "cdw", "cr2", "cs", "cur", "dmp",
         "drv", "max", "mng", "msv", "ogg", "pct", "pict", "png", "pps", "prf", "spl", "tex", "ttf", "xps"]

VIDEO = [(".3g2", "Видео 3GPP2", C2), (".3gp", "Видео 3GPP", C3), (".3gp2", "Видео 3GPP2", C1),
         (".3gpp", "Видео 3GPP", C2), (".3gpp2", "Видео 3GPP2", C1), (".asf", "Видео Advanced Systems Format", C2),
         (".asx", "Ссылка на поток Windows Media", C1), (".avi", "Видео AVI", C3), (".bin", "Образ видеодиска", C1),
         (".dat", "Видео VCD", C2), (".drv", "Видео Digital Recorder", C1), (".f4v", "Видео Flash MP4", C2),
         (".flv", "Видео Flash", C2), (".gtp", "Видео с камеры", C1), (".h264", "Поток H.264", C2),
         (".m4v", "Видео MPEG-4", C3), (".mkv", "Видео Matroska", C3), (".mod", "Видео с камеры JVC", C1),
         (".moov", "Видео QuickTime", C1), (".mov", "Видео QuickTime", C3), (".mp4", "Видео MPEG-4", C3),
         (".mpeg", "Видео MPEG", C2), (".mpg", "Видео MPEG", C3), (".mts", "Видео AVCHD", C2),
         (".rm", "Видео RealMedia", C1), (".rmvb", "Видео RealMedia VBR", C1), (".spl", "Ролик FutureSplash", C1),
         (".srt", "Субтитры SubRip", C3), (".stl", "Субтитры Spruce", C1), (".swf", "Ролик Shockwave Flash", C2),
         (".ts", "Транспортный поток MPEG", C2), (".vcd", "Образ видео-CD", C1), (".vid", "Видеофайл", C1),
         (".vob", "Видео DVD", C2), (".webm", "Видео WebM", C3), (".wm", "Видео Windows Media", C1),
         (".wmv", "Видео Windows Media", C3), (".yuv", "Несжатое видео YUV", C1)]


def dotted(rows, two_blank=()):
    lines = []
    for ext, name, common in rows:
        sep = "  " if ext in two_blank else "\t"
        lines.append(f"{ext}{sep}{name}\t{common}")
    return lines


LISTS = {
    "bin": [e + BIN_TRAILING.get(e, "") for e in BIN],
    "src": [],
    "doc": dotted(DOC),
    "ppt": dotted(PPT),
    "text": dotted(TEXT, two_blank={".cmake"}),
    "arch": dotted(ARCH),
    "audio": dotted(AUDIO),
    "excel": dotted(EXCEL),
    "image": IMAGE,
    "video": dotted(VIDEO),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, lines in LISTS.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write("\r\n".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main()

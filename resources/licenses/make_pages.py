#!/usr/bin/env python3
# Writes the licence pages under pages/: one per interface locale plus en.html and
# ru.html. The Russian pages carry the Russian text; every other page carries the
# English text, under a heading and a note in its own language. Change the agreement
# here, never in the pages, so that the two texts stay the same agreement.
import html
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pages")

EN_TITLE = "Stowbox License Agreement"
EN = [
    ("1. License", "You may install and use Stowbox on any number of your devices, for private or business "
     "purposes, free of charge. You may copy and pass on the unmodified installation package, provided "
     "you do so free of charge."),
    ("2. Restrictions", "You may not sell or rent Stowbox, present it as your own work, or remove or alter its "
     "copyright notices."),
    ("3. Your files", "Stowbox works on files on your own computer. It does not collect, send or share your "
     "files or personal data. Its only network request fetches coin prices when you open the donation "
     "window."),
    ("4. Passwords", "A container encrypted with a password can only be opened with that password. If you lose "
     "it, the contents cannot be recovered, neither by you nor by the authors."),
    ("5. No warranty", "Stowbox is provided \"as is\", without warranty of any kind, express or implied. Keep "
     "backup copies of important data."),
    ("6. Limitation of liability", "To the extent permitted by law, the authors are not liable for any loss of "
     "data, loss of profit or other damage arising from the use of, or inability to use, Stowbox."),
    ("7. Third-party components", "Stowbox includes open-source components, among them the Qt toolkit and the "
     "DejaVu fonts, each under its own license."),
    ("8. Termination", "This license ends automatically if you break its terms; you must then delete all copies "
     "of Stowbox."),
]
EN_CLOSING = "By accepting this agreement you confirm that you have read and accept its terms."

RU_TITLE = "Лицензионное соглашение Stowbox"
RU = [
    ("1. Лицензия", "Вы можете устанавливать и использовать Stowbox на любом количестве своих устройств, в "
     "личных или деловых целях, бесплатно. Вы можете копировать и передавать неизменённый установочный "
     "пакет при условии, что делаете это бесплатно."),
    ("2. Ограничения", "Запрещается продавать или сдавать Stowbox в аренду, выдавать программу за свою работу, "
     "удалять или изменять сведения об авторских правах."),
    ("3. Ваши файлы", "Stowbox работает с файлами на вашем компьютере. Программа не собирает, не отправляет и не "
     "передаёт ваши файлы и личные данные. Единственный сетевой запрос получает курсы монет, когда вы "
     "открываете окно пожертвований."),
    ("4. Пароли", "Контейнер, зашифрованный паролем, открывается только с этим паролем. Если пароль утерян, "
     "содержимое восстановить невозможно — ни вам, ни авторам."),
    ("5. Отсутствие гарантий", "Stowbox предоставляется «как есть», без каких-либо явных или подразумеваемых "
     "гарантий. Храните резервные копии важных данных."),
    ("6. Ограничение ответственности", "В пределах, допускаемых законом, авторы не несут ответственности за "
     "потерю данных, упущенную выгоду или иной ущерб, возникший в результате использования Stowbox или "
     "невозможности его использования."),
    ("7. Сторонние компоненты", "Stowbox содержит компоненты с открытым исходным кодом, в том числе библиотеку "
     "Qt и шрифты DejaVu, каждый на условиях собственной лицензии."),
    ("8. Прекращение действия", "Лицензия прекращается автоматически при нарушении её условий; в этом случае "
     "вы обязаны удалить все копии Stowbox."),
]
RU_CLOSING = "Принимая это соглашение, вы подтверждаете, что прочитали его и согласны с его условиями."

# locale: (language tag, heading, note that the agreement is given in English)
ENGLISH_PAGES = {
    "bg_BG": ("bg", "Лицензионно споразумение на Stowbox", "Споразумението е представено на английски език."),
    "cs_CZ": ("cs", "Licenční smlouva Stowbox", "Smlouva je uvedena v angličtině."),
    "da_DK": ("da", "Licensaftale for Stowbox", "Aftalen er gengivet på engelsk."),
    "de_DE": ("de", "Lizenzvereinbarung für Stowbox", "Die Vereinbarung ist in englischer Sprache verfasst."),
    "el_GR": ("el", "Σύμβαση άδειας χρήσης του Stowbox", "Η σύμβαση παρατίθεται στα αγγλικά."),
    "en_US": ("en", None, None),
    "en": ("en", None, None),
    "es_ES": ("es", "Acuerdo de licencia de Stowbox", "El acuerdo se presenta en inglés."),
    "et_EE": ("et", "Stowboxi litsentsileping", "Leping on esitatud inglise keeles."),
    "fi_FI": ("fi", "Stowboxin käyttöoikeussopimus", "Sopimus on esitetty englanniksi."),
    "fr_FR": ("fr", "Contrat de licence de Stowbox", "Le contrat est rédigé en anglais."),
    "hi_IN": ("hi", "Stowbox लाइसेंस अनुबंध", "यह अनुबंध अंग्रेज़ी में दिया गया है।"),
    "hr_HR": ("hr", "Licencni ugovor za Stowbox", "Ugovor je naveden na engleskom jeziku."),
    "hu_HU": ("hu", "Stowbox licencszerződés", "A szerződés angol nyelven olvasható."),
    "it_IT": ("it", "Contratto di licenza di Stowbox", "Il contratto è redatto in inglese."),
    "ja_JP": ("ja", "Stowbox 使用許諾契約", "本契約は英語で記載されています。"),
    "ko_KR": ("ko", "Stowbox 라이선스 계약", "이 계약은 영어로 제공됩니다."),
    "lt_LT": ("lt", "Stowbox licencinė sutartis", "Sutartis pateikiama anglų kalba."),
    "lv_LV": ("lv", "Stowbox licences līgums", "Līgums ir sniegts angļu valodā."),
    "nb_NO": ("nb", "Lisensavtale for Stowbox", "Avtalen er gjengitt på engelsk."),
    "nl_NL": ("nl", "Licentieovereenkomst van Stowbox", "De overeenkomst is in het Engels opgesteld."),
    "pl_PL": ("pl", "Umowa licencyjna Stowbox", "Umowa jest przedstawiona w języku angielskim."),
    "pt_BR": ("pt-BR", "Contrato de licença do Stowbox", "O contrato é apresentado em inglês."),
    "pt_PT": ("pt-PT", "Contrato de licença do Stowbox", "O contrato é apresentado em inglês."),
    "ro_RO": ("ro", "Acordul de licență Stowbox", "Acordul este redactat în limba engleză."),
    "sk_SK": ("sk", "Licenčná zmluva Stowbox", "Zmluva je uvedená v angličtine."),
    "sl_SI": ("sl", "Licenčna pogodba za Stowbox", "Pogodba je podana v angleščini."),
    "sv_SE": ("sv", "Licensavtal för Stowbox", "Avtalet återges på engelska."),
    "uk_UA": ("uk", "Ліцензійна угода Stowbox", "Угоду викладено англійською мовою."),
    "zh_CN": ("zh-CN", "Stowbox 许可协议", "本协议以英文提供。"),
}
RUSSIAN_PAGES = {"ru_RU": "ru", "ru": "ru"}

COPYRIGHT = "© ORVIK"


def page(lang, title, note, body_title, sections, closing):
    e = html.escape
    out = ["<!DOCTYPE html>", f'<html lang="{lang}">', "<head>", '<meta charset="utf-8">',
           f"<title>{e(title)}</title>", "</head>", "<body>", f"<h2>{e(title)}</h2>"]
    if note:
        out.append(f"<p><i>{e(note)}</i></p>")
        out.append(f"<h3>{e(body_title)}</h3>")
    for heading, text in sections:
        out.append(f"<p><b>{e(heading)}</b><br>{e(text)}</p>")
    out.append(f"<p>{e(closing)}</p>")
    out.append(f"<p>{e(COPYRIGHT)}</p>")
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (lang, heading, note) in ENGLISH_PAGES.items():
        text = page(lang, heading or EN_TITLE, note, EN_TITLE, EN, EN_CLOSING)
        with open(os.path.join(OUT, name + ".html"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for name, lang in RUSSIAN_PAGES.items():
        with open(os.path.join(OUT, name + ".html"), "w", encoding="utf-8", newline="\n") as f:
            f.write(page(lang, RU_TITLE, None, RU_TITLE, RU, RU_CLOSING))


if __name__ == "__main__":
    main()

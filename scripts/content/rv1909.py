"""The Reina-Valera 1909 from Debian's sword-text-sparv (module spaRV1909eb, read through
diatheke), verse by verse under the English references the books use ("Psalm 23:1"), and
the Spanish names the Spanish book cites its verses by."""
import re
import subprocess

import book

MODULE = 'spaRV1909eb'

# The names of the books as Spanish Bibles print them, in the order of book.BOOKS.
SPANISH = ['Génesis', 'Éxodo', 'Levítico', 'Números', 'Deuteronomio', 'Josué', 'Jueces',
           'Rut', '1 Samuel', '2 Samuel', '1 Reyes', '2 Reyes', '1 Crónicas', '2 Crónicas',
           'Esdras', 'Nehemías', 'Ester', 'Job', 'Salmos', 'Proverbios', 'Eclesiastés',
           'Cantares', 'Isaías', 'Jeremías', 'Lamentaciones', 'Ezequiel', 'Daniel', 'Oseas',
           'Joel', 'Amós', 'Abdías', 'Jonás', 'Miqueas', 'Nahúm', 'Habacuc', 'Sofonías',
           'Hageo', 'Zacarías', 'Malaquías', 'Mateo', 'Marcos', 'Lucas', 'Juan', 'Hechos',
           'Romanos', '1 Corintios', '2 Corintios', 'Gálatas', 'Efesios', 'Filipenses',
           'Colosenses', '1 Tesalonicenses', '2 Tesalonicenses', '1 Timoteo', '2 Timoteo',
           'Tito', 'Filemón', 'Hebreos', 'Santiago', '1 Pedro', '2 Pedro', '1 Juan', '2 Juan',
           '3 Juan', 'Judas', 'Apocalipsis']


def sword_name(name):
    """The SWORD library's name for an English book name: "I Samuel", "Revelation of John"."""
    if name == 'Psalm':
        return 'Psalms'
    if name == 'Revelation':
        return 'Revelation of John'
    m = re.match(r'^([123]) (.*)$', name)
    return 'I' * int(m.group(1)) + ' ' + m.group(2) if m else name


def spanish_ref(ref):
    """"Psalm 23:1" -> "Salmos 23:1"."""
    name, numbers = ref.rsplit(' ', 1)
    return SPANISH[book.BOOKS.index(name)] + ' ' + numbers


def clean(raw):
    """A verse as printed: the markup's tags go, runs of spaces become one."""
    text = re.sub(r'<[^>]*>', '', raw)
    return re.sub(r'\s+', ' ', text).strip()


_text = None


def text():
    """{"Psalm 23:1": verse} for every verse."""
    global _text
    if _text is None:
        raw = subprocess.run(['diatheke', '-b', MODULE, '-k',
                              'Genesis 1:1-Revelation of John 22:21'],
                             check=True, capture_output=True, text=True).stdout
        english = {sword_name(b): b for b in book.BOOKS}
        _text = {}
        for line in raw.splitlines():
            m = re.match(r'^(.*) (\d+):(\d+): (.*)$', line)
            if m and m.group(1) in english:
                _text[f'{english[m.group(1)]} {m.group(2)}:{m.group(3)}'] = clean(m.group(4))
    return _text


_joined = None


def joined():
    """References whose words run together in the module's text: the markup put two words
    side by side with no space between them ("socorrovienede")."""
    global _joined
    if _joined is None:
        raw = subprocess.run(['diatheke', '-b', MODULE, '-k',
                              'Genesis 1:1-Revelation of John 22:21'],
                             check=True, capture_output=True, text=True).stdout
        english = {sword_name(b): b for b in book.BOOKS}
        _joined = set()
        for line in raw.splitlines():
            m = re.match(r'^(.*) (\d+):(\d+): (.*)$', line)
            if m and m.group(1) in english and re.search(r'[^\W\d_](<[^>]*>)+[^\W\d_]',
                                                         m.group(4)):
                _joined.add(f'{english[m.group(1)]} {m.group(2)}:{m.group(3)}')
    return _joined


# The letters the Spanish board hides and types beside A-Z, and its opening marks.
SPANISH_MARKS = set('ÁÉÍÓÚÜÑáéíóúüñ¿¡')

# Words a quote cannot open with: they lean on the verse before.
LEANING = {'y', 'e', 'é', 'mas', 'pero', 'porque', 'pues', 'entonces', 'que', 'empero',
           'también', 'así', 'ni', 'ó', 'o', 'el', 'ella', 'ellos', 'éste', 'este', 'esto',
           'estas', 'estos', 'aquel', 'cual', 'cuando'}


def fits(ref, text):
    """A verse the Spanish book can use as it stands: a whole sentence that fits the board,
    in letters the board knows, its words apart as printed."""
    if ref in joined() or not (20 <= len(text) <= 140):
        return False
    if any(len(w) > 12 for w in text.split(' ')):
        return False
    if text.rstrip('»"\')]’”')[-1:] not in ('.', '!', '?'):
        return False
    return all(ord(c) < 128 or c in SPANISH_MARKS for c in text)

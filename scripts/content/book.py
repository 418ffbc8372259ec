"""Helpers for editing the chapter files by hand: the KJV text from Debian's bible-kjv,
the chapters in the order the game opens them, and the measures the content lint uses."""
import json
import os
import re
import subprocess

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
CONTENT = os.path.join(ROOT, 'assets', 'content')
ORDER = ['begin', 'rise', 'dawn', 'mind', 'resolve', 'spirit', 'bonds', 'signs', 'iqra',
         'memento', 'world', 'stranger', 'beyond']

ABBREV = ('Ge Exo Lev Num Deu Josh Jdgs Ruth 1Sm 2Sm 1Ki 2Ki 1Chr 2Chr Ezra Neh Est Job Psa '
          'Prv Eccl SSol Isa Jer Lam Eze Dan Hos Joel Amos Obad Jonah Mic Nahum Hab Zep Hag '
          'Zec Mal Mat Mark Luke John Acts Rom 1Cor 2Cor Gal Eph Phi Col 1Th 2Th 1Tim 2Tim '
          'Titus Phmn Heb Jas 1Pet 2Pet 1Jn 2Jn 3Jn Jude Rev').split()
BOOKS = ['Genesis', 'Exodus', 'Leviticus', 'Numbers', 'Deuteronomy', 'Joshua', 'Judges',
         'Ruth', '1 Samuel', '2 Samuel', '1 Kings', '2 Kings', '1 Chronicles', '2 Chronicles',
         'Ezra', 'Nehemiah', 'Esther', 'Job', 'Psalm', 'Proverbs', 'Ecclesiastes',
         'Song of Solomon', 'Isaiah', 'Jeremiah', 'Lamentations', 'Ezekiel', 'Daniel', 'Hosea',
         'Joel', 'Amos', 'Obadiah', 'Jonah', 'Micah', 'Nahum', 'Habakkuk', 'Zephaniah',
         'Haggai', 'Zechariah', 'Malachi', 'Matthew', 'Mark', 'Luke', 'John', 'Acts', 'Romans',
         '1 Corinthians', '2 Corinthians', 'Galatians', 'Ephesians', 'Philippians',
         'Colossians', '1 Thessalonians', '2 Thessalonians', '1 Timothy', '2 Timothy', 'Titus',
         'Philemon', 'Hebrews', 'James', '1 Peter', '2 Peter', '1 John', '2 John', '3 John',
         'Jude', 'Revelation']

_kjv = None


def kjv():
    """{"Psalm 121:1": text} for every verse."""
    global _kjv
    if _kjv is None:
        raw = subprocess.run(['bible', '-f', '-l100000', 'Gen1:1-Rev22:21'], check=True,
                             capture_output=True, text=True).stdout
        names = dict(zip(ABBREV, BOOKS))
        _kjv = {}
        for line in raw.splitlines():
            m = re.match(r'^(\d?[A-Za-z]+)(\d+):(\d+) (.*)$', line)
            if m:
                _kjv[f'{names[m.group(1)]} {m.group(2)}:{m.group(3)}'] = m.group(4)
    return _kjv


def load(key):
    with open(os.path.join(CONTENT, key + '.json'), encoding='utf-8') as f:
        return json.load(f)


def save(key, chapter):
    with open(os.path.join(CONTENT, key + '.json'), 'w', encoding='utf-8') as f:
        f.write(json.dumps(chapter, indent=2, ensure_ascii=False) + '\n')


def letters(quote):
    return len({c for c in quote.upper() if 'A' <= c <= 'Z'})


def keys(level):
    """Keys the keyboard offers at the start of the level."""
    if not level['disableApparentKeys']:
        return 26
    d = letters(level['quotes'])
    r = min(level['redactNum'], d)
    absent = 26 - d
    return 26 - (d - r) - max(0, min(level['noOfFurtherKeysToDisable'], absent))


def words(text):
    text = text.replace('\u2019', '').replace("'", '')
    return [w.lower() for w in re.findall(r'[A-Za-z]+', text)]


def level(quote, ref, intro, like):
    """A new level in the shape of `like` (its difficulty columns are kept)."""
    out = dict(like)
    out['quotes'] = quote
    out['author'] = ref
    out['source'] = f'{ref} (King James Version)'
    out['intro'] = intro
    return out


LEANING = {'and', 'but', 'for', 'then', 'so', 'therefore', 'wherefore', 'when', 'that',
           'which', 'who', 'because', 'or', 'nor', 'yea', 'now', 'if', 'thus', 'also', 'he',
           'they', 'their', 'them', 'these', 'this', 'she', 'it', 'his', 'her', 'whom'}


def shipped():
    refs = {}
    for key in ORDER:
        for i, lv in enumerate(load(key)['levels']):
            refs[lv['author']] = (key, i + 1)
    return refs


def neighbours(ref):
    m = re.match(r'^(.*) (\d+):(\d+)$', ref)
    b, c, v = m.group(1), m.group(2), int(m.group(3))
    return [f'{b} {c}:{v - 1}', f'{b} {c}:{v + 1}']


def usable(ref, text, used):
    if ref in used or any(n in used for n in neighbours(ref)):
        return False
    if not (20 <= len(text) <= 140) or text[-1] not in '.!?':
        return False
    if any(len(w) > 12 for w in text.split(' ')) or 'Selah' in text:
        return False
    first = words(text)[0]
    return first not in LEANING

#!/usr/bin/env python3
"""Fails when a text the user sees is not marked for translation, or a translation is missing.

1. In src/, a string literal that reads as a text (words with spaces, a capitalised word,
   "Browse...", "Name:") passed to a call that shows it (setText, setToolTip, tell, ask,
   QLabel(...), ...) outside tr()/translate()/QT_TRANSLATE_NOOP, and a namespace-scope
   "inline const QString kX = QStringLiteral(<text>)" (made before any translator exists).
   allowlist.txt beside this file names the few that must stay as they are.
2. Every text marked in src/ is in the .ts files (lupdate has been run), and every .ts
   message is translated, with the same placeholders and all its plural forms.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
HERE = pathlib.Path(__file__).resolve().parent

SHOWING_CALLS = ['setText', 'setWindowTitle', 'setToolTip', 'setStatusTip', 'setPlaceholderText', 'setSuffix',
                 'setPrefix', 'setTitle', 'setLabelText', 'addAction', 'addItem', 'addItems', 'insertItem',
                 'addMenu', 'addRow', 'setHorizontalHeaderLabels', 'setHeaderLabels', 'tell', 'ask', 'showMessage',
                 'getOpenFileName', 'getSaveFileName', 'getItem', 'getText', 'runWithProgress', 'information',
                 'warning', 'critical', 'question', 'QLabel', 'QPushButton', 'QCheckBox', 'QRadioButton',
                 'QGroupBox', 'QAction', 'QMenu', 'QProgressDialog', 'LinkLabel', 'GlowButton', 'failed',
                 'failWithoutEngine', 'fail']
CALL = re.compile(r'\b(?:new\s+)?(' + '|'.join(SHOWING_CALLS) + r')\s*\(')
MARKERS = re.compile(r'\b(?:tr|translate|QT_TR_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\(')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CONSTANT = re.compile(r'^inline const QString (k\w+)\s*=\s*QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"', re.M)


def reads_as_text(literal):
    if not re.search(r'[A-Za-z]{2}', literal) or '/' in literal or literal.startswith(('.', ':')):
        return False
    if re.search(r'\s', literal.strip()) or literal.endswith(('...', ':')):
        return True
    return re.fullmatch(r'[A-Z][a-z]+[.!?]?', literal) is not None


def closing(text, start):
    """Index of the parenthesis that closes the one before start, skipping strings and chars."""
    depth, i = 1, start
    while i < len(text) and depth:
        c = text[i]
        if c in '"\'':
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            i = j
        elif c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        i += 1
    return i - 1


def marked_spans(text):
    return [(m.end(), closing(text, m.end())) for m in MARKERS.finditer(text)]


def without_comments(text):
    """The text with its comments blanked; string and character literals kept whole."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c in '"\'':
            j = i + 1
            while j < len(text) and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            j = len(text) if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = len(text) if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def unmarked_texts(allowed):
    problems = []
    for path in sorted((ROOT / 'src').rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        rel = path.relative_to(ROOT).as_posix()
        text = without_comments(path.read_text(encoding='utf-8'))
        spans = marked_spans(text)
        found = set()
        for call in CALL.finditer(text):
            end = closing(text, call.end())
            for lit in LITERAL.finditer(text, call.end(), end):
                if any(a <= lit.start() < b for a, b in spans) or not reads_as_text(lit.group(1)):
                    continue
                found.add((lit.start(), lit.group(1)))
        for const in CONSTANT.finditer(text):
            # A single word there is a name (a settings group, an identity); a sentence is a text.
            if reads_as_text(const.group(2)) and re.search(r'\s', const.group(2).strip()):
                found.add((const.start(2), const.group(2)))
        for at, literal in sorted(found):
            if (rel, literal) in allowed:
                continue
            line = text.count('\n', 0, at) + 1
            problems.append(f'{rel}:{line}: "{literal}" is shown to the user but not marked for translation')
    return problems


def marked_texts():
    texts = set()
    pattern = re.compile(r'\b(?:tr|QT_TR_NOOP|QT_TR_N_NOOP)\s*\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)'
                         r'|\b(?:translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\(\s*"[^"]*"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)')
    for path in (ROOT / 'src').rglob('*'):
        if path.suffix not in ('.cpp', '.h'):
            continue
        for m in pattern.finditer(without_comments(path.read_text(encoding='utf-8'))):
            joined = ''.join(LITERAL.findall(m.group(1) or m.group(2)))
            texts.add((path.relative_to(ROOT).as_posix(),
                       joined.encode('latin-1', 'backslashreplace').decode('unicode_escape').encode('latin-1').decode('utf-8')))
    return texts


def placeholders(text):
    return sorted(re.findall(r'%(?:n|L?\d)', text))


def translation_problems():
    problems = []
    files = sorted((ROOT / 'translations').glob('tellvane_*.ts'))
    if not files:
        return ['translations/: no .ts files']
    sources = None
    for ts in files:
        name = ts.name
        here = set()
        for context in ET.parse(ts).getroot().iter('context'):
            for message in context.iter('message'):
                source = message.findtext('source')
                here.add(source)
                translation = message.find('translation')
                kind = translation.get('type')
                if kind:
                    problems.append(f'{name}: "{source}" is {kind}')
                    continue
                forms = [f.text or '' for f in translation.findall('numerusform')] if message.get('numerus') == 'yes' \
                    else [translation.text or '']
                for form in forms:
                    if not form.strip():
                        problems.append(f'{name}: "{source}" has an empty translation')
                    elif placeholders(form) != placeholders(source):
                        problems.append(f'{name}: "{form}" has other placeholders than "{source}"')
        if sources is not None and here != sources:
            problems.append(f'{name}: holds other texts than {files[0].name}; run the update_translations target')
        sources = sources or here
    for rel, text in sorted(marked_texts()):
        if text not in sources:
            problems.append(f'{rel}: "{text}" is not in the .ts files; run the update_translations target')
    return problems


def main():
    allowed = set()
    for line in (HERE / 'allowlist.txt').read_text(encoding='utf-8').splitlines():
        if line.strip() and not line.startswith('#'):
            path, _, literal = line.partition(': ')
            allowed.add((path.strip(), literal))
    problems = unmarked_texts(allowed) + translation_problems()
    for problem in problems:
        print(problem)
    print(f'{0 if problems else 1} passed, {1 if problems else 0} failed')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())

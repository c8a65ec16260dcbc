#!/usr/bin/env python3
"""Writes the web page's catalogue from a Qt Linguist .ts file.

The page and the desktop window translate the same texts from the same
translations/*.ts; the build runs this so the page need not read XML.
Output: a script that sets window.veskCatalogue to
{"en": {"context\\u001fsource": "translation", ...}}, finished translations
only (an unfinished one shows the Japanese, as Qt's lrelease would).
Usage: generators/ts_catalogue.py [--skip CONTEXT,...] OUTPUT.js LANGUAGE=FILE.ts ...
--skip leaves out contexts the page never shows (the desktop's own).
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def text_of(element):
    # lupdate writes a carriage return as <byte value="xd"/>.
    if element is None:
        return ''
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            out += chr(int(child.get('value').lstrip('x'), 16))
        out += child.tail or ''
    return out


def catalogue(path, skipped):
    entries = {}
    for context in ElementTree.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        if name in skipped:
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            entries[name + '\x1f' + text_of(message.find('source'))] = text_of(translation)
    return entries


def main():
    arguments = sys.argv[1:]
    skipped = set()
    if arguments[:1] == ['--skip']:
        skipped = set(arguments[1].split(','))
        arguments = arguments[2:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    output, languages = arguments[0], arguments[1:]
    catalogues = {}
    for argument in languages:
        language, path = argument.split('=', 1)
        catalogues[language] = catalogue(path, skipped)
    text = ('// Made by generators/ts_catalogue.py from translations/; not edited by hand.\n'
            'window.veskCatalogue = ' + json.dumps(catalogues, ensure_ascii=False, sort_keys=True, indent=0) + ';\n')
    with open(output, 'w', encoding='utf-8') as file:
        file.write(text)


if __name__ == '__main__':
    main()

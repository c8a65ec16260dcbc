#!/usr/bin/env python3
"""Writes protocol.js, the page's side of web/page_protocol.h: each list of
the header as an array of its names, in order, so an index the module sends
means the same name on the page.

    page_protocol.py page_protocol.h protocol.js
"""
import json
import re
import sys


def lists(header):
    found = {}
    for name, body in re.findall(r'#define VESK_PAGE_(\w+)\(X\)((?:[^\n]*\\\n)*[^\n]*)', header):
        found[name] = re.findall(r'X\((\w+)\)', body)
    return found


def main():
    source, target = sys.argv[1:3]
    with open(source, encoding='utf-8') as f:
        found = lists(f.read())
    for needed in ('NUMBERS', 'FLAGS', 'TEXTS', 'SHEETS', 'LIMITS', 'COMMANDS'):
        if not found.get(needed):
            sys.exit(f'{source}: no VESK_PAGE_{needed} list')
    with open(target, 'w', encoding='utf-8') as f:
        f.write('// Written by generators/page_protocol.py from web/page_protocol.h.\n')
        f.write('window.veskProtocol = ' + json.dumps(found, indent=1) + ';\n')


if __name__ == '__main__':
    main()

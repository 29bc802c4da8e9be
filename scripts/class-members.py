#!/usr/bin/env python3
# Counts the member declarations of a class by access, as the architecture
# notes quote them: python3 scripts/class-members.py <header> <Class> [--list]
#
# A member is a data member (each name of `int a, b;` counts), a member
# function (each declaration; a constructor, a destructor and an operator
# too), or a member type (a nested class, struct, union or enum defined in
# the class, an alias). Friends, access labels, static_assert, using-
# declarations of a base's names and forward declarations of types count
# nothing. The header's macros, and those of the project headers it includes
# by quotes, are expanded first, so that a table of names that declares one
# member a name counts as that many members.
import os, re, sys

from cpp_code import code_only

MAX_EXPANSIONS = 64
IDENT = re.compile(r'[A-Za-z_]\w*')


def logical_lines(text):
    """The lines of the text with backslash continuations joined."""
    return re.sub(r'\\\n', ' ', text).split('\n')


def include_path(including, name):
    """The project header an `#include "name"` reads: beside the including
    file, or under one of its parent folders (the source root)."""
    folder = os.path.dirname(os.path.abspath(including))
    while True:
        candidate = os.path.join(folder, name)
        if os.path.isfile(candidate):
            return candidate
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


def parse_define(body):
    """(name, parameters or None for an object-like macro, replacement)."""
    m = re.match(r'\s*([A-Za-z_]\w*)(\(([^)]*)\))?\s?(.*)', body)
    params = None
    if m.group(2) is not None:
        params = [p.strip() for p in m.group(3).split(',') if p.strip()]
    return m.group(1), params, m.group(4).strip()


def read_macros(path, macros, seen):
    """Defines the macros of a project header and of those it includes."""
    path = os.path.abspath(path)
    if path in seen:
        return
    seen.add(path)
    for line in logical_lines(code_only(open(path, encoding='utf-8').read(), keep_include_names=True)):
        directive(line, path, macros, seen)


def directive(line, path, macros, seen):
    """Applies a preprocessor line; False when the line is no directive."""
    m = re.match(r'\s*#\s*(\w+)(.*)', line)
    if not m:
        return False
    word, rest = m.group(1), m.group(2)
    if word == 'define':
        name, params, body = parse_define(rest)
        macros[name] = (params, body)
    elif word == 'undef':
        macros.pop(rest.strip(), None)
    elif word == 'include':
        inc = re.match(r'\s*"([^"]+)"', rest)
        found = inc and include_path(path, inc.group(1))
        if found:
            read_macros(found, macros, seen)
    return True


def call_arguments(text, start):
    """The arguments of a macro call whose '(' is at start, and the index
    after its ')'; None when the parentheses do not close."""
    depth = 0
    args, current = [], []
    for i in range(start, len(text)):
        c = text[i]
        if c == '(':
            depth += 1
            if depth == 1:
                continue
        elif c == ')':
            depth -= 1
            if depth == 0:
                args.append(''.join(current).strip())
                return args, i + 1
        elif c == ',' and depth == 1:
            args.append(''.join(current).strip())
            current = []
            continue
        current.append(c)
    return None


def expand_once(text, macros):
    """One pass of macro replacement over the text; says whether it changed."""
    out = []
    pos = 0
    changed = False
    for m in IDENT.finditer(text):
        if m.start() < pos or m.group() not in macros:
            continue
        params, body = macros[m.group()]
        if params is None:
            out.append(text[pos:m.start()])
            out.append(' ' + body + ' ')
            pos = m.end()
            changed = True
            continue
        paren = re.compile(r'\s*\(').match(text, m.end())
        call = paren and call_arguments(text, paren.end() - 1)
        if not call:
            continue
        args, end = call
        values = dict(zip(params, args))
        replaced = IDENT.sub(lambda p: values.get(p.group(), p.group()), body)
        out.append(text[pos:m.start()])
        out.append(' ' + replaced + ' ')
        pos = end
        changed = True
    out.append(text[pos:])
    return ''.join(out), changed


def preprocess(path):
    """The header's code as the compiler sees it: directives applied in
    order and macros expanded where they are used."""
    macros, seen = {}, {os.path.abspath(path)}
    code = []
    for line in logical_lines(code_only(open(path, encoding='utf-8').read(), keep_include_names=True)):
        if directive(line, path, macros, seen):
            code.append('')
            continue
        for _ in range(MAX_EXPANSIONS):
            line, changed = expand_once(line, macros)
            if not changed:
                break
        code.append(line)
    return '\n'.join(code)


def top_level_split(stmt):
    """The parts of a declaration between its commas outside (), [], {} and
    template brackets."""
    s = re.sub(r'\boperator\s*(\(\)|\[\]|[^\w\s(]+)', 'operator@', stmt)
    s = s.replace('->', ' @ ')
    parts, current, depth, angle = [], [], 0, 0
    for c in s:
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif depth == 0 and c == '<':
            angle += 1
        elif depth == 0 and c == '>':
            angle = max(0, angle - 1)
        elif depth == 0 and angle == 0 and c == ',':
            parts.append(''.join(current).strip())
            current = []
            continue
        current.append(c)
    parts.append(''.join(current).strip())
    return parts


def without_template_head(s):
    m = re.match(r'template\s*<', s)
    if not m:
        return s
    depth = 0
    for i in range(m.end() - 1, len(s)):
        depth += {'<': 1, '>': -1}.get(s[i], 0)
        if depth == 0:
            return s[i + 1:].strip()
    return s


def members_of(stmt):
    """The members one statement of the class body declares, as texts."""
    s = without_template_head(' '.join(stmt.split()))
    if not s or s == ';':
        return []
    s = s.rstrip(';').strip()
    if re.match(r'(friend|static_assert)\b', s):
        return []
    if re.match(r'using\b', s):
        return [s] if re.match(r'using\s+\w+\s*=', s) else []
    type_def = re.match(r'(class|struct|union|enum)\b[^{;(]*\{', s)
    if type_def:
        # The type itself, then any names declared of it after its body.
        depth, i = 0, type_def.end() - 1
        for i in range(type_def.end() - 1, len(s)):
            depth += {'{': 1, '}': -1}.get(s[i], 0)
            if depth == 0:
                break
        tail = s[i + 1:].strip()
        return [s] + ([p for p in top_level_split(tail) if p] if tail else [])
    if re.match(r'(class|struct|union|enum)\b[^{(=]*$', s):
        return []  # a forward declaration
    parts = top_level_split(s)
    if is_function(parts[0]):
        return [s]  # its parameters or member initialisers hold the commas
    return parts


def is_function(head):
    """A '(' outside template brackets comes before any '=': a function
    (a data member is initialised only after '=' or in braces)."""
    angle = 0
    for c in re.sub(r'\boperator\s*(\(\)|\[\]|[^\w\s(]+)', 'operator@', head).replace('->', ' @ '):
        if c == '<':
            angle += 1
        elif c == '>':
            angle = max(0, angle - 1)
        elif c in '={' and angle == 0:
            return False
        elif c == '(' and angle == 0:
            return True
    return False


def count(path, cls):
    src = preprocess(path)
    m = re.search(r'\b(class|struct)\s+' + re.escape(cls) + r'\b[^;{]*\{', src)
    if not m:
        sys.exit('no class ' + cls + ' in ' + path)
    i = m.end()
    depth = 1
    access = 'private' if m.group(1) == 'class' else 'public'
    names = {'public': [], 'private': [], 'protected': []}
    stmt = ''
    while depth > 0:
        c = src[i]
        i += 1
        if depth == 1 and not stmt.strip():
            a = re.match(r'\s*(public|private|protected)\s*:(?!:)', src[i - 1:])
            if a:
                access = a.group(1)
                i = i - 1 + a.end()
                continue
        if c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                break
            if depth == 1:
                stmt += c
                # A body ends the declaration unless more of it follows: an
                # initialiser's braces go on to ',' or ';', a constructor's
                # member initialisers to its body.
                after = re.match(r'\s*(.)', src[i:], re.S)
                if after and after.group(1) not in ';,{(=':
                    names[access] += members_of(stmt)
                    stmt = ''
                continue
        elif depth == 1 and c == ';':
            names[access] += members_of(stmt)
            stmt = ''
            continue
        stmt += c
    return names


def main():
    path, cls = sys.argv[1], sys.argv[2]
    names = count(path, cls)
    counts = {k: len(v) for k, v in names.items()}
    print(counts, 'total', sum(counts.values()))
    if '--list' in sys.argv[3:]:
        for k in names:
            for n in names[k]:
                print(k, n[:70])


if __name__ == '__main__':
    main()

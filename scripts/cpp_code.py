"""The code of a C++ text, without what only looks like code: shared by the
scripts that count members and names."""
import re

INCLUDE_LINE = re.compile(r'\s*#\s*include\b')


def code_only(text, keep_include_names=False):
    """The text with comments taken out and string and character literals
    emptied (raw strings too), keeping the line breaks, so that what remains
    can still be read by line and nothing inside them is read as code. With
    keep_include_names, the quoted name of an `#include "..."` stays."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            out.append('\n' * text.count('\n', i, end) or ' ')
            i = end
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            open_paren = text.find('(', i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(')' + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append(' ""' + '\n' * text.count('\n', i, end))
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # A quote after a letter or digit is a digit separator (1'000) or
            # ends a prefix; a literal starts anywhere else.
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            line_start = text.rfind('\n', 0, i) + 1
            if keep_include_names and INCLUDE_LINE.match(text[line_start:i]):
                out.append(text[i:j + 1])
            else:
                out.append(' ' + c + c + ' ')
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)

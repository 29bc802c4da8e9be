#!/usr/bin/env python3
# Counts the member declarations of a class by access, as the architecture
# notes quote them: python3 scripts/class-members.py <header> <Class> [--list]
import re, sys

src=open(sys.argv[1]).read(); cls=sys.argv[2]
src=re.sub(r'//[^\n]*','',src); src=re.sub(r'/\*.*?\*/','',src,flags=re.S)
m=re.search(r'\b(class|struct)\s+'+cls+r'\b[^;{]*\{',src)
i=m.end(); depth=1; access='private' if m.group(1)=='class' else 'public'
stmt=''; counts={'public':0,'private':0,'protected':0}; names={'public':[],'private':[],'protected':[]}
while depth>0:
    c=src[i]; i+=1
    if depth==1:
        a=re.match(r'\s*(public|private|protected)\s*:',src[i-1:])
        if a and not stmt.strip():
            access=a.group(1); i=i-1+a.end(); continue
    if c=='{': depth+=1; stmt+=c; continue
    if c=='}':
        depth-=1
        if depth==1:
            stmt+=c
            # function body ended: count as a declaration
            s=stmt.strip()
            if '(' in s and not s.startswith('friend'):
                counts[access]+=1; names[access].append(' '.join(s.split())[:70]); stmt=''
        continue
    stmt+=c
    if depth==1 and c==';':
        s=stmt.strip(); stmt=''
        if not s or s==';' or s.startswith('friend') or s.startswith(('using','static_assert','enum','struct','class')) and '(' not in s: continue
        counts[access]+=1; names[access].append(' '.join(s.split())[:70])
print(counts, 'total', sum(counts.values()))
if "--list" in sys.argv[3:]:
    for k in names:
        for n in names[k]: print(k, n)

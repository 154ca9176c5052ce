#!/usr/bin/env python3
"""Writes RegExprTable.inc: masks of our dialect, subjects, and the match that Python's re finds for each.

Each mask is drawn as a tree and written twice, once in our dialect and once for re, so that both mean the same by
construction. A row asks for one of three searches, which the engine's test runs and compares exactly: "f" the first
match from the subject's start, "b" the last that starts anywhere up to the place after its end, and "a" the match at
the start alone, as the lexer asks for it.

What the two dialects mean differently, and is left out of the table:
- "!" (negation) has no counterpart in re. Our postfix "|" is re's "?", and re's alternation has none in ours.
- Outside a set, a backslash before a letter or digit is that very character in ours and a class or a reference in
  re: only punctuation is escaped.
- In a set, a hyphen after a range starts another range from the first character of the one before; a backslash
  before a character that needs no escape is a member of its own. Both are avoided: a hyphen is always escaped.
- Without case sensitivity ours folds the ends of a range before it builds the range, so "[A-z]" loses the
  characters between "Z" and "a". A range that has a lower-case letter at one end has one at the other.
- "+" needs a round that consumes something, so "{a*}+" does not match where "a" is absent. The operand of "+" never
  matches the empty text.
- The end of the text reads as a character of code 0, which "." and a negated set accept once, in a match that starts
  before the end. A row where that can change the result (re with such a character allowed at the end finds another
  match) is dropped.
- Subjects hold no code 0 and no line break: the engine sees one line at a time.

Run it from anywhere; it overwrites the table beside it. The seed is fixed, so the table only changes with this file.
"""

import os
import random
import re

SEED = 20261229
ROWS = 3000

SPECIAL = set(b"^$.{}*+|!\\[#")
ESCAPABLE_IN_SET = set(b"!$*+.[]^{|}-\\")
# Code page 1251 letters beyond ASCII take part too: nothing folds them.
ALPHABET = list(b"abcAB01 -.*#[]{}^$!|\\") + [0xE0, 0xC0, 0xFF]


def is_lower(c):
    return 0x61 <= c <= 0x7A


class Lit:
    def __init__(self, c):
        self.c = c

    # Returns the text and whether it ends in a character code, after which a digit would lengthen the code.
    def ours(self, rnd, after_code):
        digit = chr(self.c).isdigit()
        if rnd.random() < 0.15:
            return f"#{self.c}", True
        if self.c in SPECIAL or after_code and digit or rnd.random() < 0.05 and not chr(self.c).isalnum():
            return "\\" + chr(self.c), False
        return chr(self.c), False

    def python(self, at_end):
        return re.escape(bytes([self.c])).decode("latin-1")

    def sample(self, rnd):
        return [self.c]

    def nullable(self):
        return False


class Any:
    def ours(self, rnd, after_code):
        return ".", False

    def python(self, at_end):
        return "(?:.|\\Z)" if at_end else "."

    def sample(self, rnd):
        return [draw_char(rnd)]

    def nullable(self):
        return False


class Set:
    def __init__(self, negate, members):
        self.negate = negate
        self.members = members  # single characters as (c, c), ranges as (low, high)

    def ours(self, rnd, after_code):
        text = "[" + ("^" if self.negate else "")
        after_code = False
        for low, high in self.members:
            for i, c in enumerate((low,) if low == high else (low, high)):
                if i:
                    text += "-"
                    after_code = False
                part, after_code = self.member(rnd, c, after_code)
                text += part
        return text + "]", False

    @staticmethod
    def member(rnd, c, after_code):
        if c == 0x23 or rnd.random() < 0.1 or after_code and chr(c).isdigit():
            return f"#{c}", True
        if c in ESCAPABLE_IN_SET:
            return "\\" + chr(c), False
        return chr(c), False

    def python(self, at_end):
        inner = "".join(f"\\x{low:02x}" if low == high else f"\\x{low:02x}-\\x{high:02x}" for low, high in self.members)
        text = "[" + ("^" if self.negate else "") + inner + "]"
        return f"(?:{text}|\\Z)" if at_end and self.negate else text

    def sample(self, rnd):
        inside = [c for low, high in self.members for c in range(low, high + 1)]
        if not self.negate:
            return [rnd.choice(inside)]
        outside = [c for c in ALPHABET if c not in inside]
        return [rnd.choice(outside)] if outside else []

    def nullable(self):
        return False


class Anchor:
    def __init__(self, end):
        self.end = end

    def ours(self, rnd, after_code):
        return ("$" if self.end else "^"), False

    def python(self, at_end):
        return "\\Z" if self.end else "\\A"

    def sample(self, rnd):
        return []

    def nullable(self):
        return True


class Group:
    def __init__(self, items):
        self.items = items

    def ours(self, rnd, after_code):
        return "{" + render_ours(self.items, rnd) + "}", False

    def python(self, at_end):
        return "(?:" + "".join(item.python(at_end) for item in self.items) + ")"

    def sample(self, rnd):
        return [c for item in self.items for c in item.sample(rnd)]

    def nullable(self):
        return all(item.nullable() for item in self.items)


class Repeat:
    PYTHON = {"*": "*", "+": "+", "|": "?"}

    def __init__(self, operand, op):
        self.operand = operand
        self.op = op

    def ours(self, rnd, after_code):
        return self.operand.ours(rnd, after_code)[0] + self.op, False

    def python(self, at_end):
        operand = self.operand.python(at_end)
        if not isinstance(self.operand, Group):
            operand = "(?:" + operand + ")"
        return operand + self.PYTHON[self.op]

    def sample(self, rnd):
        rounds = rnd.randint(1 if self.op == "+" else 0, 1 if self.op == "|" else 3)
        return [c for _ in range(rounds) for c in self.operand.sample(rnd)]

    def nullable(self):
        return self.op != "+" or self.operand.nullable()


def render_ours(items, rnd):
    text = ""
    after_code = False
    for item in items:
        part, after_code = item.ours(rnd, after_code)
        text += part
    return text


def draw_char(rnd):
    return rnd.choice(ALPHABET)


def draw_set(rnd, case_sensitive):
    members = []
    for _ in range(rnd.randint(1, 3)):
        if rnd.random() < 0.4:
            low, high = sorted((draw_char(rnd), draw_char(rnd)))
            if not case_sensitive and (is_lower(low) or is_lower(high)) and not (is_lower(low) and is_lower(high)):
                low = high = rnd.choice([low, high])
            members.append((low, high))
        else:
            c = draw_char(rnd)
            members.append((c, c))
    return Set(rnd.random() < 0.3, members)


def draw_atom(rnd, case_sensitive, depth):
    roll = rnd.random()
    if roll < 0.45:
        return Lit(draw_char(rnd))
    if roll < 0.6:
        return Any()
    if roll < 0.8:
        return draw_set(rnd, case_sensitive)
    if roll < 0.9 or depth >= 2:
        return Anchor(rnd.random() < 0.5)
    return Group(draw_items(rnd, case_sensitive, depth + 1, 0))


def draw_items(rnd, case_sensitive, depth, least):
    items = []
    for _ in range(rnd.randint(least, 4)):
        item = draw_atom(rnd, case_sensitive, depth)
        if not isinstance(item, Anchor) and rnd.random() < 0.4:
            op = rnd.choice("*+|")
            if op == "+" and item.nullable():
                op = "*"
            item = Repeat(item, op)
        items.append(item)
    return items


# Mostly noise around a text that the mask was drawn to match, so that about half the rows find something.
def draw_subject(rnd, items):
    chars = characters_of(items) + [draw_char(rnd) for _ in range(3)]
    noise = lambda: [rnd.choice(chars) for _ in range(rnd.choice((0, 0, 1, 2, 4)))]
    middle = [c for item in items for c in item.sample(rnd)] if rnd.random() < 0.7 else noise()
    return bytes(c for c in noise() + middle + noise() if c not in (0, 0x0A, 0x0D))


def characters_of(items):
    chars = []
    for item in items:
        if isinstance(item, Lit):
            chars.append(item.c)
        elif isinstance(item, Set):
            chars += [c for low, high in item.members for c in (low, high)]
        elif isinstance(item, Group):
            chars += characters_of(item.items)
        elif isinstance(item, Repeat):
            chars += characters_of([item.operand])
    return chars


def find(pattern, flags, subject, mode):
    compiled = re.compile(pattern.encode("latin-1"), flags)
    if mode == "f":
        found = compiled.search(subject)
    elif mode == "a":
        found = compiled.match(subject)
    else:
        found = next(filter(None, (compiled.match(subject, start) for start in range(len(subject), -1, -1))), None)
    return None if found is None else (found.start(), found.end() - found.start())


def encode(data):
    # The table stays ASCII: a tab, a blank, a percent sign, a double quote (so that no row ends the literal) and every
    # byte beyond ASCII are written as %HH.
    return "".join(chr(c) if 0x21 <= c <= 0x7E and c not in b'%"' else f"%{c:02X}" for c in data)


def main():
    rnd = random.Random(SEED)
    rows = []
    while len(rows) < ROWS:
        case_sensitive = rnd.random() < 0.5
        items = draw_items(rnd, case_sensitive, 0, 1)
        mask = render_ours(items, rnd)
        flags = re.DOTALL | (0 if case_sensitive else re.IGNORECASE)
        plain = "".join(item.python(False) for item in items)
        at_end = "".join(item.python(True) for item in items)
        for _ in range(3):
            subject = draw_subject(rnd, items)
            mode = rnd.choice("fba")
            found = find(plain, flags, subject, mode)
            if found != find(at_end, flags, subject, mode):
                continue
            start, length = (found[0] + 1, found[1]) if found else (0, 0)
            rows.append(f"{mode}{'c' if case_sensitive else 'i'}\t{encode(mask.encode('latin-1'))}\t"
                        f"{encode(subject)}\t{start}\t{length}\n")
    # A raw string literal that the test includes, so that it needs no path at run time.
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "RegExprTable.inc")
    with open(path, "w", encoding="ascii", newline="\n") as table:
        table.write("// Written by make_regexpr_table.py.\nR\"table(")
        table.write("# search and case\tmask\tsubject\tstart from 1 (0: none)\tlength; %HH is the byte HH\n")
        table.writelines(rows[:ROWS])
        table.write(")table\"\n")


if __name__ == "__main__":
    main()

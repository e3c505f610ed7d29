#!/usr/bin/env python3
"""The key tables of the user guide and the read-me against the program: every
key they name is a key of the accelerator table or of the grid, a menu command
they give a key is the command that key runs (and the menu shows that key),
every accelerator is in both tables, and every menu path the two documents
name is in the menu."""
import os
import re
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RC = os.path.join(ROOT, "resources", "tillory.rc")
GRID_KEYS_SOURCE = os.path.join(ROOT, "register_view", "grid_edit_proc.cpp")
NUM_KEYS_SOURCE = os.path.join(ROOT, "register_view", "entry_keys.cpp")
DOCUMENTS = {"docs/guide.md": "Keys", "README.md": "Keys in the register"}

VIRTUAL_KEYS = {"VK_F%d" % n: "F%d" % n for n in range(1, 13)}
VIRTUAL_KEYS.update({"VK_HOME": "Home", "VK_END": "End", "VK_TAB": "Tab", "VK_RETURN": "Enter", "VK_UP": "Up",
                     "VK_DOWN": "Down", "VK_PRIOR": "Page Up", "VK_NEXT": "Page Down", "VK_ESCAPE": "Esc"})


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def label(text):
    """A menu text as the documents write it: no "&", no key after the tab."""
    return text.split("\\t")[0].replace("&", "")


def parse_menu(rc_text):
    """{path: (id, shown key)} for every item; paths like "Edit > Find...";
    popups are listed with id None."""
    body = re.search(r"^CheckMenu MENU\s*\nBEGIN\n(.*?)^END", rc_text, re.S | re.M).group(1)
    items, stack = {}, []
    for line in body.splitlines():
        line = line.strip()
        popup = re.match(r'POPUP "([^"]*)"', line)
        item = re.match(r'MENUITEM "([^"]*)",\s*(\d+)', line)
        if popup:
            stack.append(label(popup.group(1)))
            items[" > ".join(stack)] = (None, None)
        elif item:
            parts = item.group(1).split("\\t")
            items[" > ".join(stack + [label(parts[0])])] = (int(item.group(2)), parts[1] if len(parts) > 1 else None)
        elif line == "END" and stack:
            stack.pop()
    return items


def accelerator_name(key, flags):
    """The key as the documents write it ("Ctrl+F", "Alt+D", "F1")."""
    flags = [f.strip() for f in flags]
    if key.startswith('"'):
        name, ascii_key = key.strip('"').upper(), True
    elif key.isdigit():
        code, ascii_key = int(key), "ASCII" in flags
        if ascii_key and code < 32:  # a control character: Ctrl and its letter
            return "Ctrl+" + chr(code + 64)
        name = chr(code)
    else:
        name, ascii_key = VIRTUAL_KEYS[key], False
    prefix = "".join(m + "+" for f, m in (("CONTROL", "Ctrl"), ("ALT", "Alt"), ("SHIFT", "Shift")) if f in flags)
    return prefix + name


def parse_accelerators(rc_text):
    """{key name: command id} of accelerator table 1020."""
    body = re.search(r"^1020 ACCELERATORS\s*\nBEGIN\n(.*?)^END", rc_text, re.S | re.M).group(1)
    table = {}
    for line in body.splitlines():
        fields = [f.strip() for f in line.split(",")]
        if len(fields) < 2:
            continue
        name = accelerator_name(fields[0], fields[2:])
        command = int(fields[1])
        if table.setdefault(name, command) != command:
            raise AssertionError("%s runs two commands" % name)
    return table


def grid_keys():
    """The keys the register's cells handle themselves."""
    source = read(GRID_KEYS_SOURCE)
    names = {VIRTUAL_KEYS[k] for k in re.findall(r"case (VK_\w+): return GridKey", source)}
    if re.search(r"key = GridKeyShiftTab", source):
        names.add("Shift+Tab")
    num = read(NUM_KEYS_SOURCE)
    names |= {c + " in Num" for c in "+-" if "'%s'" % c in num}
    return names


def key_table(text, heading):
    """(keys, what they do) of each row of the table under the heading."""
    section = re.search(r"^#+ %s\n(.*?)(?=^#|\Z)" % re.escape(heading), text, re.S | re.M)
    if not section:
        raise AssertionError("no chapter %r" % heading)
    rows = [line for line in section.group(1).splitlines() if line.startswith("|")][2:]
    table = []
    for row in rows:
        cells = [c.strip() for c in row.strip("|").split("|")]
        table.append((cells[0], cells[1]))
    return table


def key_names(cell):
    """The keys of a key cell; [] for a row about typing, which names no key."""
    if cell.startswith("typing"):
        return []
    suffix = " in Num" if cell.endswith(" in Num") else ""
    cell = cell[: len(cell) - len(suffix)]
    return [k.strip().strip("`") + suffix for k in cell.split(",")]


def menu_paths(text, menu):
    """Every "Menu > Item" a text names, as found in the menu (or the text
    that follows the menu name when it is none of its items)."""
    text = text.replace("**", "")
    tops = sorted({p.split(" > ")[0] for p in menu}, key=len, reverse=True)
    found = []
    for match in re.finditer(r"\b(%s) > " % "|".join(map(re.escape, tops)), text):
        path, rest = match.group(1), text[match.end():]
        while True:
            children = sorted((p[len(path) + 3:] for p in menu if p.startswith(path + " > ")
                               and " > " not in p[len(path) + 3:]), key=len, reverse=True)
            # "Find..." may be written "Find"; the longest item that fits wins.
            names = [(c, c) for c in children] + [(c[:-3], c) for c in children if c.endswith("...")]
            hit = next(((written, full) for written, full in sorted(names, key=lambda n: -len(n[0]))
                        if rest.startswith(written) and not rest[len(written):len(written) + 1].isalnum()), None)
            if hit is None:
                found.append(path + " > " + rest.split("\n")[0][:30] + " (not in the menu)")
                break
            path, rest = path + " > " + hit[1], rest[len(hit[0]):]
            if not rest.startswith(" > "):
                found.append(path)
                break
            rest = rest[3:]
    return found


class KeyTables(unittest.TestCase):
    def setUp(self):
        rc = read(RC)
        self.menu = parse_menu(rc)
        self.accelerators = parse_accelerators(rc)
        self.grid = grid_keys()

    def test_the_readers_see_the_program(self):
        # A sanity floor for the parsers: a broken one would make the checks below vacuous.
        self.assertEqual(self.accelerators.get("Ctrl+F"), self.menu["Edit > Find..."][0])
        self.assertEqual(self.menu["Edit > Find..."][1], "Ctrl+F")
        self.assertEqual(self.accelerators.get("Alt+D"), self.menu["Edit > Insert Date"][0])
        self.assertIn("Tab", self.grid)
        self.assertIn("+ in Num", self.grid)
        self.assertEqual(key_names("`+`, `-` in Num"), ["+ in Num", "- in Num"])
        self.assertEqual(menu_paths("Options > **Password Protect** > **Create Password...** sets", self.menu),
                         ["Options > Password Protect > Create Password..."])
        self.assertEqual(menu_paths("View > Last Transaction, About > Tillory Help", self.menu),
                         ["View > Last Transaction", "About > Tillory Help"])
        self.assertEqual(menu_paths("Edit > Forget Everything", self.menu),
                         ["Edit > Forget Everything (not in the menu)"])
        self.assertIn("Shift+Tab", self.grid)

    def test_every_key_named_is_the_programs_and_runs_the_command_named(self):
        for document, heading in DOCUMENTS.items():
            named = set()
            for keys_cell, does in key_table(read(os.path.join(ROOT, document)), heading):
                keys = key_names(keys_cell)
                named |= set(keys)
                accelerated = [k for k in keys if k in self.accelerators]
                for key in keys:
                    self.assertTrue(key in self.accelerators or key in self.grid,
                                    "%s names %r, which is neither an accelerator nor a key of the grid"
                                    % (document, key))
                if not accelerated:
                    continue
                paths = menu_paths(does, self.menu)
                self.assertEqual(len(paths), len(accelerated),
                                 "%s: %r should name one menu command per key: %r" % (document, keys_cell, does))
                for key, path in zip(accelerated, paths):
                    self.assertIn(path, self.menu, "%s: %r" % (document, does))
                    command, shown = self.menu[path]
                    self.assertEqual(self.accelerators[key], command,
                                     "%s: %s does not run %s" % (document, key, path))
                    self.assertEqual(shown, key, "%s: the menu shows %r beside %s" % (document, shown, path))
            missing = sorted(set(self.accelerators) - named)
            self.assertEqual(missing, [], "%s leaves out %s" % (document, ", ".join(missing)))

    def test_every_key_the_menu_shows_is_an_accelerator_for_that_item(self):
        for path, (command, shown) in self.menu.items():
            if shown:
                self.assertEqual(self.accelerators.get(shown), command, "%s shows %s" % (path, shown))

    def test_every_menu_path_the_documents_name_is_in_the_menu(self):
        for document in DOCUMENTS:
            wrong = [p for p in menu_paths(read(os.path.join(ROOT, document)), self.menu) if p not in self.menu]
            self.assertEqual(wrong, [], document)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Every text the program shows calls it Tillory.  "Checkbook" as a name is
left only in the fixed texts that have always carried it, word for word."""
import os
import re
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ["core", "interchange", "storage", "register_view", "window_kit", "workflows", "shell", "win_base",
           "resources"]

# The fixed texts with the old name (menu items, captions, two file messages
# and the log's folder).  "Balance Checkbook" names a command, not the program.
KEPT = {
    "E&xit Checkbook",
    "Checkbook",  # the caption of "Insufficient memory."
    "This is not a Checkbook file or the file has been damaged.",
    "Cannot save Checkbook data because there is not enough free disk space.\\n",
    "C:\\\\Varnholt\\\\Checkbook\\\\Log.txt",
}

LITERAL = re.compile(r'L?"((?:[^"\\\n]|\\.)*)"')


def literals(path):
    """(line number, text) of each string literal outside comments."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    for number, line in enumerate(text.split("\n"), 1):
        code = re.sub(r'//(?=(?:[^"]*"[^"]*")*[^"]*$).*', "", line)
        for match in LITERAL.finditer(code):
            yield number, match.group(1)


def offending(path):
    found = []
    for number, text in literals(path):
        named = text.replace("&", "").replace("Balance Checkbook", "")
        if "Checkbook" in named and text not in KEPT:
            found.append("%s:%d: %s" % (os.path.relpath(path, ROOT), number, text))
    return found


class ProgramName(unittest.TestCase):
    def test_the_scan_sees_a_wrong_name_in_each_form(self):
        import tempfile
        folder = tempfile.mkdtemp()
        cases = [('ShowInfo("Checkbook cannot start.", "Tillory");', 1),
                 ('std::string t = std::string("close ") +\n    "Checkbook without them.";', 1),
                 ('MENUITEM "&Balance Checkbook...", 1010', 0),
                 ('H(CaptionStyle, 1, 2, L"Balance Checkbook"),', 0),
                 ('// Checkbook in a comment: "Checkbook"', 0),
                 ('/* "Checkbook" */ int x;', 0),
                 ('MessageBoxA(o, "Insufficient memory.", "Checkbook", MB_OK);', 0),
                 ('const char* c = "Tillory \\"Checkbook\\" copy";', 1)]
        for source, expected in cases:
            path = os.path.join(folder, "case.cpp")
            with open(path, "w") as f:
                f.write(source + "\n")
            self.assertEqual(len(offending(path)), expected, source)

    def test_no_text_of_the_program_calls_it_checkbook(self):
        found = []
        for folder in FOLDERS:
            for base, _, names in os.walk(os.path.join(ROOT, folder)):
                for name in sorted(names):
                    if name.endswith((".cpp", ".h", ".rc")):
                        found += offending(os.path.join(base, name))
        self.assertEqual(found, [], "texts that call the program Checkbook:\n" + "\n".join(found))


if __name__ == "__main__":
    unittest.main()

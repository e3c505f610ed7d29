#!/usr/bin/env python3
"""The help page builder: the real guide gives one self-contained page with
every chapter and picture; bad input stops the build with a message."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILDER = os.path.join(ROOT, "tools", "build_help.py")


def build(guide_text, pictures=()):
    folder = tempfile.mkdtemp()
    os.makedirs(os.path.join(folder, "guide"))
    for name in pictures:
        with open(os.path.join(folder, "guide", name), "wb") as f:
            f.write(b"\x89PNG picture bytes")
    source = os.path.join(folder, "guide.md")
    with open(source, "w", encoding="utf-8") as f:
        f.write(guide_text)
    target = os.path.join(folder, "out.html")
    run = subprocess.run([sys.executable, BUILDER, source, target], capture_output=True, text=True)
    page = open(target, encoding="utf-8").read() if os.path.exists(target) else None
    return run, page


class HelpPage(unittest.TestCase):
    def test_the_real_guide_has_every_chapter_and_every_picture_inside(self):
        folder = tempfile.mkdtemp()
        target = os.path.join(folder, "TilloryHelp.html")
        run = subprocess.run([sys.executable, BUILDER, os.path.join(ROOT, "docs", "guide.md"), target],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        page = open(target, encoding="utf-8").read()
        for chapter in ["Getting started", "Entering transactions", "Reconciling and balancing",
                        "Finding a transaction", "Passwords and what they protect", "Backups and restoring",
                        "Import and export", "Keys", "Read-only sticks"]:
            self.assertIn(">%s</h2>" % chapter, page)
        pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", open(os.path.join(ROOT, "docs", "guide.md")).read())
        self.assertGreaterEqual(len(pictures), 8)
        self.assertEqual(page.count('<img src="data:image/png;base64,'), len(pictures))
        self.assertNotIn("guide/", re.sub(r"data:[^\"]+", "", page))  # nothing refers to a file beside it
        self.assertIn("it does <strong>not</strong> encrypt the files", page.replace("It does", "it does"))

    def test_markup_is_converted_and_text_is_escaped(self):
        run, page = build("# Title\n\nA <b> & **bold** `a<b>` [link](https://example.com/x).\n\n"
                          "- one\n- two\n  continued\n\n| k | v |\n|---|---|\n| F1 | help |\n\n> note\n")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("<p>A &lt;b&gt; &amp; <strong>bold</strong> <code>a&lt;b&gt;</code> "
                      '<a href="https://example.com/x">link</a>.</p>', page)
        self.assertIn("<ul><li>one</li><li>two continued</li></ul>", page)
        self.assertIn("<tbody><tr><td>F1</td><td>help</td></tr></tbody>", page)
        self.assertIn("<blockquote><p>note</p></blockquote>", page)

    def test_bad_input_stops_the_build_with_a_message(self):
        cases = [
            ("# T\n\n![gone](guide/missing.png)\n", "line 3: the picture"),
            ("# T\n\n```\ncode\n```\n", "line 3: this kind of Markdown is not supported"),
            ("# T\n\n| a | b |\n| c | d |\n", "line 3: a table needs a header line"),
            ("No title here.\n", "the guide has no # title"),
        ]
        for text, message in cases:
            run, page = build(text)
            self.assertNotEqual(run.returncode, 0, text)
            self.assertIn(message, run.stderr, text)
            self.assertIsNone(page, "a failed build must leave no page")


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Builds the help page that ships beside Tillory.exe from the user guide.

Usage: build_help.py GUIDE.md OUTPUT.html

The guide is written in a small part of Markdown: headings (#, ##, ###),
paragraphs, lists (- and 1.), tables, notes (>), pictures on a line of their
own (![caption](file.png)) and, inside text, `code`, **bold**, *emphasis*
and [links](address).  Pictures are put into the page itself, so the page is
one file that works without a network.  A picture that is missing, or any
other Markdown this script does not know, stops the build with a message.
"""
import base64
import html
import os
import re
import sys

INLINE = [
    (re.compile(r"\*\*([^*]+)\*\*"), lambda m: "<strong>%s</strong>" % m.group(1)),
    (re.compile(r"\*([^*]+)\*"), lambda m: "<em>%s</em>" % m.group(1)),
    (re.compile(r"\[([^\]]+)\]\(([^)\s]+)\)"), lambda m: '<a href="%s">%s</a>' % (m.group(2), m.group(1))),
]

STYLE = """
body { font-family: Arial, "Liberation Sans", sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em;
       line-height: 1.45; color: #222; }
h1 { border-bottom: 2px solid #2a5d8f; padding-bottom: .2em; }
h2 { margin-top: 2em; color: #2a5d8f; }
code, kbd { background: #f1f1f1; padding: 0 .25em; border-radius: 3px; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: .25em .6em; text-align: left; vertical-align: top; }
figure { margin: 1em 0; }
figure img { border: 1px solid #999; max-width: 100%; }
figcaption { font-size: .9em; color: #555; }
blockquote { border-left: 4px solid #2a5d8f; margin: 1em 0; padding: .2em 1em; background: #f4f8fb; }
nav ul { columns: 2; }
"""


class GuideError(Exception):
    pass


def inline(text):
    # Code spans first, so nothing inside them is read as markup.
    parts = re.split(r"(`[^`]+`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("<code>%s</code>" % html.escape(part[1:-1], quote=False))
            continue
        part = html.escape(part, quote=False)
        for pattern, replace in INLINE:
            part = pattern.sub(replace, part)
        out.append(part)
    return "".join(out)


def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


def picture(caption, name, folder, line_number):
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        raise GuideError("line %d: the picture %s is missing" % (line_number, path))
    kind = {"png": "image/png", "jpg": "image/jpeg", "jpeg": "image/jpeg"}.get(name.rsplit(".", 1)[-1].lower())
    if not kind:
        raise GuideError("line %d: %s is not a PNG or JPEG picture" % (line_number, name))
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode("ascii")
    return '<figure><img src="data:%s;base64,%s" alt="%s"><figcaption>%s</figcaption></figure>' % (
        kind, data, html.escape(caption), inline(caption))


def table(rows, line_number):
    cells = [[c.strip() for c in row.strip().strip("|").split("|")] for row in rows]
    if len(cells) < 2 or not all(re.fullmatch(r":?-+:?", c) for c in cells[1]):
        raise GuideError("line %d: a table needs a header line and a --- line" % line_number)
    head = "".join("<th>%s</th>" % inline(c) for c in cells[0])
    body = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % inline(c) for c in row) for row in cells[2:])
    return "<table><thead><tr>%s</tr></thead><tbody>%s</tbody></table>" % (head, body)


def convert(text, folder):
    lines = text.split("\n")
    blocks, toc, title = [], [], None
    i = 0
    while i < len(lines):
        line = lines[i]
        number = i + 1
        if not line.strip():
            i += 1
            continue
        heading = re.match(r"(#{1,3}) (.+)$", line)
        image = re.fullmatch(r"!\[([^\]]*)\]\(([^)\s]+)\)", line.strip())
        if heading:
            level, words = len(heading.group(1)), heading.group(2).strip()
            if level == 1:
                title = title or words
            anchor = slug(words)
            if level == 2:
                toc.append((anchor, words))
            blocks.append('<h%d id="%s">%s</h%d>' % (level, anchor, inline(words), level))
            i += 1
        elif image:
            blocks.append(picture(image.group(1), image.group(2), folder, number))
            i += 1
        elif line.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(lines[i])
                i += 1
            blocks.append(table(rows, number))
        elif re.match(r"(- |\d+\. )", line):
            ordered = not line.startswith("- ")
            marker = r"\d+\. " if ordered else r"- "
            items = []
            while i < len(lines) and lines[i].strip():
                if re.match(marker, lines[i]):
                    items.append(re.sub("^" + marker, "", lines[i]))
                elif lines[i].startswith("  ") and items:
                    items[-1] += " " + lines[i].strip()
                else:
                    raise GuideError("line %d: a list mixes kinds of items" % (i + 1))
                i += 1
            tag = "ol" if ordered else "ul"
            blocks.append("<%s>%s</%s>" % (tag, "".join("<li>%s</li>" % inline(t) for t in items), tag))
        elif line.startswith("> "):
            quoted = []
            while i < len(lines) and lines[i].startswith(">"):
                quoted.append(lines[i][1:].strip())
                i += 1
            blocks.append("<blockquote><p>%s</p></blockquote>" % inline(" ".join(quoted)))
        elif re.match(r"(```|    |<|#)", line):
            raise GuideError("line %d: this kind of Markdown is not supported: %s" % (number, line.strip()))
        else:
            words = []
            while i < len(lines) and lines[i].strip() and not re.match(r"(#|!\[|\||- |\d+\. |> )", lines[i]):
                words.append(lines[i].strip())
                i += 1
            blocks.append("<p>%s</p>" % inline(" ".join(words)))
    if not title:
        raise GuideError("the guide has no # title")
    nav = "<nav><ul>%s</ul></nav>" % "".join('<li><a href="#%s">%s</a></li>' % (a, inline(w)) for a, w in toc)
    # The contents go right after the title.
    body = blocks[:1] + [nav] + blocks[1:]
    return ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<title>%s</title>\n'
            "<style>%s</style>\n</head>\n<body>\n%s\n</body>\n</html>\n") % (
                html.escape(title), STYLE, "\n".join(body))


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: build_help.py GUIDE.md OUTPUT.html")
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    try:
        page = convert(text, os.path.dirname(os.path.abspath(source)))
    except GuideError as e:
        sys.exit("%s: %s" % (source, e))
    temporary = target + ".tmp"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(temporary, target)


if __name__ == "__main__":
    main()

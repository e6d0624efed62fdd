#!/usr/bin/env python3
"""Checks a static site in a folder, as a browser would meet it offline.

Every page (*.html) must be UTF-8 and parse as HTML5 without a single parse error (html5lib in
strict mode), hold no script, and every href and src must name a file inside the folder, with
any #fragment naming an id of that page. Exits 1 with one line a problem, 0 when there is none.

    check_site.py FOLDER
"""
import os
import sys
import urllib.parse

import html5lib


def parse(path):
    with open(path, "rb") as page:
        data = page.read()
    data.decode("utf-8")  # raises on bytes that are not UTF-8
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    return parser.parse(data, transport_encoding="utf-8")


def main(folder):
    folder = os.path.realpath(folder)
    problems = []
    documents = {}

    def document(path):
        if path not in documents:
            documents[path] = parse(path)
        return documents[path]

    pages = sorted(name for name in os.listdir(folder) if name.endswith(".html"))
    if not pages:
        problems.append("no pages in " + folder)
    for name in pages:
        page = os.path.join(folder, name)
        try:
            tree = document(page)
        except Exception as error:  # a parse error, or bytes that are not UTF-8
            problems.append(f"{name}: {type(error).__name__}: {error}")
            continue
        for element in tree.iter():
            if element.tag == "script" or any(key.startswith("on") for key in element.attrib):
                problems.append(f"{name}: script in <{element.tag}>")
            for attribute in ("href", "src"):
                value = element.get(attribute)
                if value is None:
                    continue
                where = f"{name}: <{element.tag} {attribute}={value!r}>"
                parts = urllib.parse.urlsplit(value)
                if parts.scheme or parts.netloc or parts.path.startswith("/"):
                    problems.append(where + " leaves the site")
                    continue
                linked = page
                if parts.path:
                    linked = os.path.realpath(
                        os.path.join(folder, urllib.parse.unquote(parts.path)))
                if not linked.startswith(folder + os.sep) or not os.path.isfile(linked):
                    problems.append(where + " names no file of the site")
                    continue
                if parts.fragment:
                    ids = {e.get("id") for e in document(linked).iter()}
                    if parts.fragment not in ids:
                        problems.append(where + " names no id of its page")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))

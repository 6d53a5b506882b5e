#!/usr/bin/env python3
"""Every text the windows show is translated in every shipped language, and no translation loses
what the program fills in or presses.

The shipped .ts files are copied aside and brought up to date with the sources by lupdate, so a
text added to the program without its translations is found here, as an unfinished message.
Each translation must then keep the source's placeholders (%1 to %99, %n), its keyboard letter
(a single "&") where it has one, and the spaces and line breaks at its ends, which the program
joins texts by.

usage: check_translations.py LUPDATE SOURCE_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def placeholders(text):
    return sorted(p.replace("L", "") for p in PLACEHOLDER.findall(text))


def has_letter(text):
    return re.search(r"&(?!&)\S", text.replace("&&", "")) is not None


def ends(text):
    lead = re.match(r"^\s*", text).group(0)
    trail = re.search(r"\s*$", text).group(0)
    return lead, trail


def check(ts_path):
    problems = []
    root = ET.parse(ts_path).getroot()
    language = root.get("language")
    count = 0
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            count += 1
            source = message.findtext("source") or ""
            node = message.find("translation")
            where = f"{language} {name}: {source!r}"
            if node is None or node.get("type") in ("unfinished", "obsolete", "vanished"):
                if node is None or node.get("type") == "unfinished":
                    problems.append(f"{where} is not translated")
                continue
            forms = [f.text or "" for f in node.findall("numerusform")] if message.get("numerus") == "yes" \
                else [node.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where} has an empty translation")
                    continue
                wanted = placeholders(source)
                if message.get("numerus") == "yes":
                    # A singular form may say "one" in words instead of %n.
                    got = [p for p in placeholders(form) if p != "%n"]
                    wanted = [p for p in wanted if p != "%n"]
                else:
                    got = placeholders(form)
                if got != wanted:
                    problems.append(f"{where} -> {form!r} keeps {got}, not {wanted}")
                if has_letter(source) and not has_letter(form):
                    problems.append(f"{where} -> {form!r} lost its keyboard letter")
                if ends(source) != ends(form):
                    problems.append(f"{where} -> {form!r} changes the spaces or line breaks at its ends")
    return count, problems


def main():
    lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
    shipped = sorted((source_dir / "translations").glob("vantrel_*.ts"))
    if not shipped:
        print("no translations shipped")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in shipped:
            copy = Path(scratch) / ts.name
            shutil.copy(ts, copy)
            language = ts.stem.split("_", 1)[1]
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", str(source_dir / "src"),
                            "-ts", str(copy), "-target-language", language], check=True)
            count, found = check(copy)
            print(f"{ts.name}: {count} texts, {len(found)} problems")
            problems += found
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

"""Writes and reads the configuration files of a Tessel installation.

The files are produced exactly as TinyXML 2.6 saves them on a Chinese Windows PC: the
declaration <?xml version="1.0" encoding="GB2312" ?>, one element per line, four blanks of
indentation per level, TinyXML's escaping, CR LF line ends, and the bytes of code page 936
(GBK), using only characters of GB2312 itself. A character outside it is an error, never a
silent '?'.

Python's XML parser refuses multi-byte declared encodings, so reading decodes the GBK bytes
first and parses the text; several top-level elements (GraduationXml, SplashXml) are allowed,
as TinyXML allows them.
"""

import os
import xml.etree.ElementTree as ET

DECLARATION = '<?xml version="1.0" encoding="GB2312" ?>'
# Written within GB2312 itself, so that the files hold what they declare; read as GBK, its
# superset, the way the program reads them.
WRITE_CODEC = "gb2312"
CODEC = "gbk"


class Element:
    """One element: a name, ordered attributes, and either a text or child elements."""

    def __init__(self, name, attrs=(), children=(), text=None):
        self.name = name
        self.attrs = list(attrs.items()) if isinstance(attrs, dict) else list(attrs)
        self.children = list(children)
        self.text = text

    def add(self, child):
        self.children.append(child)
        return child


def E(name, attrs=(), *children, text=None):
    return Element(name, attrs, children, text)


def T(name, text):
    """An element holding one text (an empty text gives TinyXML's empty element)."""
    return Element(name, (), (), None if text is None else str(text))


def _escape(value):
    # TinyXML's EncodeString: the five entities, control characters as hex references.
    out = []
    for ch in value:
        if ch == "&":
            out.append("&amp;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == '"':
            out.append("&quot;")
        elif ch == "'":
            out.append("&apos;")
        elif ord(ch) < 32:
            out.append("&#x%02X;" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def _render(element, depth, out):
    out.append("    " * depth + "<" + element.name)
    for key, value in element.attrs:
        out.append(' %s="%s"' % (key, _escape(str(value))))
    if element.children:
        out.append(">")
        for child in element.children:
            out.append("\n")
            _render(child, depth + 1, out)
        out.append("\n" + "    " * depth + "</%s>" % element.name)
    elif element.text:
        if element.text != " ".join(element.text.split()):
            # TinyXML trims element texts and condenses runs of blanks when it reads them.
            raise ValueError("text of <%s> would not survive TinyXML: %r" % (element.name, element.text))
        out.append(">%s</%s>" % (_escape(element.text), element.name))
    else:
        out.append(" />")


def render(top_level):
    """The document text as TinyXML prints it, with LF line ends."""
    out = [DECLARATION, "\n"]
    for element in top_level:
        _render(element, 0, out)
        out.append("\n")
    return "".join(out)


def write(path, top_level):
    """Saves the document in code page 936 with CR LF line ends, as on Windows."""
    text = render(top_level).replace("\n", "\r\n")
    data = text.encode(WRITE_CODEC)  # strict: an unencodable character stops the generator
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    """The top-level elements of a file written in the layout above (ElementTree elements)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(DECLARATION.encode("ascii")):
        raise ValueError("%s: missing GB2312 declaration" % path)
    text = data.decode(CODEC)  # strict
    body = text[len(DECLARATION):]
    wrapper = ET.fromstring("<document>" + body + "</document>")
    return list(wrapper)


def expand_escapes(text):
    """The text escapes the program expands in graduation, splash and about texts."""
    for escape, replacement in (("@To@", "\uff5e"), ("@degree@", "\u2103"),
                                ("@Fdegree@", "\u2109"), ("@ohm@", "\u03a9"),
                                ("@:@", ": "), ("@u@", "\u00fc"), ("@beta@", "\u03b2"),
                                ("@and@", "&&")):
        text = text.replace(escape, replacement)
    return text

"""What the generators and the table packer share: writing a folder of build products."""

from pathlib import Path


def write_if_changed(path: Path, content: str | bytes) -> None:
    """Leaves an unchanged file untouched, so that nothing which depends on it is rebuilt."""
    data = content.encode() if isinstance(content, str) else content
    try:
        if path.read_bytes() == data:
            return
    except FileNotFoundError:
        path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def write_folder(folder: Path, files: dict[str, str]) -> None:
    """Makes `folder` hold exactly `files`."""
    for name, content in files.items():
        write_if_changed(folder / name, content)
    for path in folder.iterdir():
        if path.name not in files:
            path.unlink()


def banner(source: str) -> str:
    return f"// Generated from {source}. Do not edit.\n"


def fields_function(names: list[str]) -> str:
    """The member list that the engine's serializers visit."""
    if not names:
        return "  void Fields(auto&) {}\n"
    visits = "".join(f'    visit("{name}", {name});\n' for name in names)
    return f"  void Fields(auto& visit) {{\n{visits}  }}\n"

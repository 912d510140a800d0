# count the includes of feature headers from the foundation and the engine; --list names them
python3 tools/layers.py "$@"

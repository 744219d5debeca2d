# Writes the C++ source that holds the profile's province and country lists
# of this folder as text:
#   cmake -DDIR=<this folder> -DOUT=<source to write> -P genera_dati_profilo.cmake
file(READ ${DIR}/province.txt province)
file(READ ${DIR}/paesi.txt paesi)
set(out "// Made by the build from menu/dati_profilo/*.txt: edit those files instead.\n")
string(APPEND out "namespace dati_profilo {\n")
string(APPEND out "extern const char* const testo_province;\n")
string(APPEND out "extern const char* const testo_paesi;\n")
string(APPEND out "const char* const testo_province = R\"dati(${province})dati\";\n")
string(APPEND out "const char* const testo_paesi = R\"dati(${paesi})dati\";\n")
string(APPEND out "}  // namespace dati_profilo\n")
file(WRITE ${OUT} "${out}")

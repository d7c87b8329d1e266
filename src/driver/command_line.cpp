/*
 * Interprets a command line of at most one argument, supplies the usage, help and version texts,
 * and moves the process into the working folder. Parsing only records what was asked for: it
 * prints nothing and does not touch the file system. A folder name is therefore checked no earlier
 * than enter_folder, which reports each failure as a FolderError.
 */
#include "driver/command_line.hpp"

#include <filesystem>
#include <system_error>

#include "run/run_error.hpp"

namespace {

// A lone "-" is too short to be an option and is taken as a folder name. The size test also keeps
// an empty argument from counting as one.
bool is_option(const std::string& arg) {
  return arg.size() > 1 && arg[0] == '-';
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& args) {
  // Unknown options are looked for before the arguments are counted, so "-x a b" is reported as
  // the unknown option -x and not as too many arguments.
  for (const std::string& arg : args) {
    // The spellings accepted here must match those tested further down: one added only here would
    // pass this check and end up as a folder name.
    if (is_option(arg) && arg != "-h" && arg != "--ajuda" && arg != "--help" && arg != "-V" &&
        arg != "--versao" && arg != "--version")
      throw UsageError("opção desconhecida: " + arg);
  }
  if (args.size() > 1) {
    std::string all;
    // Joins the arguments with single blanks for the message: "a" and "b" give "a b". The blank is
    // left out while all is still empty.
    for (const std::string& arg : args) all += (all.empty() ? "" : " ") + arg;
    throw UsageError("argumentos demais (aceita-se uma opção ou uma pasta): " + all);
  }
  CommandLine cl;
  // Without arguments the defaults of CommandLine stand.
  if (args.empty()) return cl;
  const std::string& arg = args.front();
  if (arg == "-h" || arg == "--ajuda" || arg == "--help") {
    cl.action = CommandLine::Action::Help;
  } else if (arg == "-V" || arg == "--versao" || arg == "--version") {
    cl.action = CommandLine::Action::Version;
  } else {
    // No option can get this far, since the loop above has refused the unknown ones and the
    // branches have taken the others.
    cl.folder = arg;
  }
  return cl;
}

std::string usage_line() {
  // parse_command_line refuses -j, --campanha and --novo as unknown options and more than one
  // folder as too many arguments, so the campaign forms shown here must not be passed to it.
  return "Uso: propulsigraf_3p0 [pasta | -h | -V]   (a ajuda: propulsigraf_3p0 --ajuda)\n"
         // -- Campaign
         "     propulsigraf_3p0 [-j N] [--campanha DIR] PASTA1 PASTA2 ...   |   --novo PASTA\n";
}

std::string help_text() {
  // The whole text is one string: adjacent literals are joined and the comments between them
  // vanish, so each line needs its own "\n". An option changed in parse_command_line has to be
  // changed here and in usage_line as well.
  return "Uso: propulsigraf_3p0 [pasta]\n"
         // -- Campaign
         "     propulsigraf_3p0 [-j N] [--campanha DIR] PASTA1 PASTA2 ...\n"
         "     propulsigraf_3p0 --novo PASTA\n"
         // --
         "     propulsigraf_3p0 -h | --ajuda | --help\n"
         "     propulsigraf_3p0 -V | --versao | --version\n"
         "\n"
         "Avalia um ensaio estático de motor-foguete a propelente sólido a partir do\n"
         "registro da célula de carga. Sem argumento, roda na pasta atual; com uma\n"
         "pasta, roda nela, como se tivesse sido iniciado lá.\n"
         "\n"
         "A pasta de trabalho contém:\n"
         "  entrada/     propulsigraf_3p0_dados_geral.txt (dados gerais), o arquivo do\n"
         "               caso que ele indica e o registro que o caso indica; opcional:\n"
         "               propulsigraf_3p0_opcoes.txt, que liga saídas adicionais\n"
         "               (figuras de certificação, motor .eng/.rse/CSV, comparação\n"
         "               com a pressão medida, gráfico-resumo, importação de\n"
         "               registros de outras formas, taxa de queima, relatório de\n"
         "               incerteza, o relatório numa página web; veja o README)\n"
         "  resultados/  saídas: <Caso>_saida_H.txt (registro da execução),\n"
         "               <Caso>_saida_A.txt, _saida_B.txt, _saida_C.txt e os gráficos PNG\n"
         "  gnu/         saídas: os roteiros do gnuplot\n"
         "Os arquivos são Windows-1252 com fim de linha CR LF.\n"
         "\n"
         // -- Campaign
         "Campanha: com duas ou mais pastas, avalia cada uma num processo próprio (o\n"
         "programa rodado nela, com a entrada padrão vazia), no máximo N ao mesmo tempo\n"
         "(-j N; padrão: os processadores disponíveis), e compara os casos em\n"
         "--campanha DIR (padrão: ./campanha/, criada se faltar): campanha.txt (tabela,\n"
         "médias, desvios-padrão e dispersões), campanha.csv, campanha_console.txt (o\n"
         "console de cada caso), campanha_empuxo.png e campanha_pressao.png (as curvas\n"
         "sobrepostas, com os roteiros .gnu) e campanha.html (tudo isso numa página web,\n"
         "com um link para a página de cada caso que a escreveu). Cada pasta recebe os\n"
         "mesmos arquivos de uma execução só nela. Uma linha por caso no console: pasta,\n"
         "código de saída e It, classe e tq, ou a primeira linha de erro. A mesma pasta\n"
         "duas vezes é recusada (código 4).\n"
         "--novo PASTA cria uma pasta de trabalho pronta para editar: entrada/ com os\n"
         "dados gerais, o caso e as opções comentados e um registro de exemplo;\n"
         "resultados/ e gnu/ vazias. Recusa uma pasta que existe e não está vazia.\n"
         "\n"
         // --
         "Opções:\n"
         "  -h, --ajuda, --help       mostra este texto\n"
         "  -V, --versao, --version   mostra a versão\n"
         // -- Campaign
         "  -j N                      campanha: no máximo N casos ao mesmo tempo\n"
         "  --campanha DIR            campanha: a pasta da comparação\n"
         "  --novo PASTA              cria uma pasta de trabalho nova\n"
         "\n"
         "Códigos de saída (de uma campanha: 0 se todos os casos deram 0; senão o maior\n"
         "código de um caso, 3 para um caso morto; 1 se um arquivo da comparação não\n"
         "pôde ser escrito):\n"
         "  0  execução completa\n"
         "  1  erro num arquivo de entrada ou de saída, ou na pasta de trabalho\n"
         "  2  a busca da pressão de estagnação não convergiu (ERRO 01)\n"
         "  3  erro interno\n"
         "  4  linha de comando não reconhecida\n";
}

std::string version_text() {
  // The std::string comes first because + cannot join two string literals.
  return std::string("propulsigraf_3p0 ") + PROPULSIGRAF_VERSION + "\n";
}

// The change of folder holds for the whole process: relative paths used afterwards start from the
// new folder, so a second call with the same relative name would look inside it.
void enter_folder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // The missing folder is tested by type before ec is looked at, because ec may be set in that
  // case too and the message would then be the general one at the end.
  if (status.type() == fs::file_type::not_found) throw FolderError(folder, "não existe");
  if (!ec && !fs::is_directory(status)) throw FolderError(folder, "não é uma pasta");
  // ec is reused, so the last test covers both a status that could not be read and a folder that
  // exists but cannot be entered.
  if (!ec) fs::current_path(folder, ec);
  if (ec) throw FolderError(folder, "não foi possível entrar nela");
}

/*
 * Turns the lexer's tokens into a Program tree by recursive descent. Run reads top-level items in
 * a loop, sending declarations to the program scope and statements to the main Compound.
 * Statements, expressions and routines recurse through one Parser whose counters they share:
 * depth_ bounds nesting, links_ bounds operator and postfix chains within the outermost
 * expression, and loops_ lets BREAK and CONTINUE be checked while parsing. Every error is thrown
 * as a ScriptError at the current token's line and column, which abandons the parse.
 */
#include "platform/pascal/PasParser.h"

#include <string>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasLexer.h"

namespace pas {

namespace {

// Checked by Depth on entry to each routine, statement, expression and factor. A parenthesised
// expression therefore takes two levels: ParseFactor and the ParseExpr inside it.
constexpr int kMaxNesting = 200;  // nested expressions, statements and routines
// Operators, indexes, members and calls chained in one expression (statement-level
// expression with everything nested in it). A chain is read in a loop but makes a tree as
// deep as it is long, and the tree is checked, run and freed recursively.
constexpr int kMaxChainLinks = 5000;
// 1u << 20 is 1048576 bytes, which the error message reports as 1024 KB.
constexpr std::size_t kMaxSourceBytes = 1u << 20;

class Parser {
 public:
  // Tokenize always ends the vector with one Tok::End; Cur, Ahead and Next rely on that last token
  // to never index past the end.
  explicit Parser(std::vector<Token> toks) : t_(std::move(toks)) {}

  // An empty script gives a program whose main block is an empty Compound placed at the End token.
  // Tokens after the main block's final '.' are never read.
  std::shared_ptr<const Program> Run() {
    auto prog = std::make_shared<Program>();
    prog->main = MakeNode(NK::Compound, Cur());
    if (IsWord("program")) {
      Next();
      ExpectIdent();
      Expect(";");
    }
    while (Cur().kind != Tok::End) {
      if (IsWord("uses")) {
        ParseUses();
      } else if (IsWord("const") || IsWord("var") || IsWord("procedure") ||
                 IsWord("function") || IsWord("type")) {
        ParseDeclaration(prog->scope);
      } else if (IsWord("begin")) {
        NodePtr block = ParseCompound();
        // A top-level begin block that is not followed by '.' stays a single nested statement of
        // main. Like any other top-level statement, it then needs ';' or the end of input.
        if (IsSym(".")) {  // the main block ends the program
          for (auto& k : block->kids) prog->main->kids.push_back(std::move(k));
          break;
        }
        prog->main->kids.push_back(std::move(block));
        EndTopStatement();
      } else if (IsSym(";")) {
        Next();
      } else {
        prog->main->kids.push_back(ParseStatement());
        EndTopStatement();
      }
    }
    return prog;
  }

 private:
  // ---- token helpers
  const Token& Cur() const { return t_[p_]; }
  // Clamps to the last token, so looking past the end sees Tok::End rather than reading outside
  // the vector.
  const Token& Ahead(std::size_t n) const {
    return t_[p_ + n < t_.size() ? p_ + n : t_.size() - 1];
  }
  // At the last token the position stays put, so loops that stop at Tok::End always end.
  void Next() {
    if (p_ + 1 < t_.size()) ++p_;
  }
  bool IsSym(const char* s) const { return Cur().kind == Tok::Sym && Cur().text == s; }
  bool IsWord(const char* w) const { return Cur().kind == Tok::Ident && Cur().lower == w; }
  bool IsPlainIdent() const { return Cur().kind == Tok::Ident && !Cur().reserved; }
  [[noreturn]] void Fail(const std::string& msg) const {
    throw ScriptError(msg, Cur().line, Cur().column);
  }
  // Used in error messages; the End token has no text of its own, so it is named in words.
  std::string Found() const {
    if (Cur().kind == Tok::End) return "end of file";
    return "'" + Cur().text + "'";
  }
  void Expect(const char* sym) {
    if (!IsSym(sym)) Fail(std::string("'") + sym + "' expected but " + Found() + " found");
    Next();
  }
  void ExpectWord(const char* w) {
    if (!IsWord(w)) Fail(std::string("'") + Upper(w) + "' expected but " + Found() + " found");
    Next();
  }
  static std::string Upper(std::string s) {
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
  }
  // The returned reference points into t_, which is never changed after construction (Next only
  // moves p_), so callers may keep it after the Next below.
  const Token& ExpectIdent() {
    if (!IsPlainIdent()) Fail("Identifier expected but " + Found() + " found");
    const Token& tok = Cur();
    Next();
    return tok;
  }
  NodePtr MakeNode(NK k, const Token& at) const {
    auto n = std::make_unique<Node>();
    n->kind = k;
    n->line = at.line;
    n->column = at.column;
    return n;
  }
  struct InLoop {
    explicit InLoop(Parser& p) : p_(p) { ++p_.loops_; }
    ~InLoop() { --p_.loops_; }
    Parser& p_;
  };
  // If Fail throws from the constructor, the destructor does not run and depth_ stays raised. The
  // exception ends the whole parse anyway.
  struct Depth {
    explicit Depth(Parser& p) : p_(p) {
      if (++p_.depth_ > kMaxNesting) p_.Fail("Program nested too deeply");
    }
    ~Depth() { --p_.depth_; }
    Parser& p_;
  };
  // Around an expression: the outermost one starts a new count of chain links.
  struct InExpr {
    // Nested expressions, such as call arguments or index expressions, share the count of their
    // outermost expression. Only a fresh top-level expression resets links_ to 0.
    explicit InExpr(Parser& p) : p_(p) {
      if (p_.exprDepth_++ == 0) p_.links_ = 0;
    }
    ~InExpr() { --p_.exprDepth_; }
    Parser& p_;
  };
  // One more link of an operator, index, member or call chain in the current expression.
  void ChainLink() {
    if (++links_ > kMaxChainLinks) Fail("Expression too complicated");
  }
  // Accepts the end of input in place of ';', so the last top-level statement of a script needs no
  // terminator.
  void EndTopStatement() {
    if (IsSym(";")) {
      Next();
    } else if (Cur().kind != Tok::End) {
      Fail("';' expected but " + Found() + " found");
    }
  }

  // ---- declarations
  void ParseUses() {
    // Unit names are checked as identifiers and then dropped. Only the `uses X in 'file'` form is
    // refused.
    Next();
    for (;;) {
      ExpectIdent();
      if (IsWord("in")) Fail("Units from files are not allowed in scripts");
      if (!IsSym(",")) break;
      Next();
    }
    Expect(";");
  }

  // TypeFromName maps any unknown name to TypeKind::Any, so a type name it does not list is
  // accepted as Variant.
  TypeKind ParseTypeName() {
    if (IsWord("array") || IsWord("record") || IsWord("class") || IsSym("^"))
      Fail("This kind of type is not supported in scripts");
    const Token& tok = ExpectIdent();
    return TypeFromName(tok.lower);
  }

  void ParseDeclaration(Scope& scope) {
    if (IsWord("const")) {
      Next();
      ParseConsts(scope);
    } else if (IsWord("var")) {
      Next();
      ParseVars(scope);
    } else if (IsWord("type")) {
      Fail("Type declarations are not supported in scripts");
    } else {
      ParseRoutine(scope);
    }
  }

  // Each further constant is recognised by two-token lookahead: a plain identifier followed by '='
  // or ':'. For example, `const A = 1; B: Integer = 2; begin` reads A and B, then stops at the
  // reserved word begin.
  void ParseConsts(Scope& scope) {
    do {
      ConstDecl c;
      c.line = Cur().line;
      c.column = Cur().column;
      c.name = ExpectIdent().lower;
      if (IsSym(":")) {
        Next();
        c.type = ParseTypeName();
        c.typed = true;
      }
      Expect("=");
      c.value = ParseExpr();
      Expect(";");
      scope.consts.push_back(std::move(c));
    } while (IsPlainIdent() && Ahead(1).kind == Tok::Sym &&
             (Ahead(1).text == "=" || Ahead(1).text == ":"));
  }

  // An untyped `var x;` or `var a, b;` is allowed only as the first group of a section and gets
  // TypeKind::Any. A later group without ':' fails. The loop continues only while a plain
  // identifier is followed by ':' or ','.
  void ParseVars(Scope& scope) {
    bool first = true;
    do {
      std::vector<const Token*> names;
      // The pointers point into t_, which does not change during parsing, so they stay valid until
      // the VarDecls are filled in below.
      names.push_back(&ExpectIdent());
      while (IsSym(",")) {
        Next();
        names.push_back(&ExpectIdent());
      }
      TypeKind type = TypeKind::Any;
      if (IsSym(":")) {
        Next();
        type = ParseTypeName();
      } else if (!first || !IsSym(";")) {
        Fail("':' expected but " + Found() + " found");
      }
      NodePtr init;
      if (IsSym("=")) {
        // `var a, b: Integer = 1;` fails here; only a single-name group may take an initial value.
        if (names.size() != 1) Fail("Only one variable can be initialized");
        Next();
        init = ParseExpr();
      }
      Expect(";");
      for (const Token* n : names) {
        VarDecl v;
        v.name = n->lower;
        v.type = type;
        v.line = n->line;
        v.column = n->column;
        if (init) v.init = CloneExpr(*init);
        scope.vars.push_back(std::move(v));
      }
      first = false;
    } while (IsPlainIdent() && Ahead(1).kind == Tok::Sym &&
             (Ahead(1).text == ":" || Ahead(1).text == ","));
  }

  // Copies field by field and recurses into every kid, so the recursion is as deep as the tree,
  // which the nesting and chain limits bound.
  static NodePtr CloneExpr(const Node& n) {
    auto c = std::make_unique<Node>();
    c->kind = n.kind;
    c->op = n.op;
    c->flag = n.flag;
    c->line = n.line;
    c->column = n.column;
    c->name = n.name;
    c->text = n.text;
    c->lit = n.lit;
    for (const auto& k : n.kids) c->kids.push_back(CloneExpr(*k));
    return c;
  }

  // The routine is placed at its name token. `var` and `out` parameters both become
  // ParamMode::Var, and a parameter without ':' gets TypeKind::Any. A function without a result
  // type keeps Routine's default result.
  void ParseRoutine(Scope& scope) {
    Depth guard(*this);
    const bool isFunction = IsWord("function");
    Next();
    auto r = std::make_shared<Routine>();
    r->line = Cur().line;
    r->column = Cur().column;
    const Token& nameTok = ExpectIdent();
    r->name = nameTok.text;
    r->lower = nameTok.lower;
    r->isFunction = isFunction;
    if (IsSym("(")) {
      Next();
      if (!IsSym(")")) {
        for (;;) {
          ParamMode mode = ParamMode::Value;
          if (IsWord("var") || IsWord("out")) {
            mode = ParamMode::Var;
            Next();
          } else if (IsWord("const")) {
            mode = ParamMode::Const;
            Next();
          }
          std::vector<std::string> names{ExpectIdent().lower};
          while (IsSym(",")) {
            Next();
            names.push_back(ExpectIdent().lower);
          }
          TypeKind type = TypeKind::Any;
          if (IsSym(":")) {
            Next();
            type = ParseTypeName();
          }
          if (IsSym("=")) Fail("Default parameter values are not supported in scripts");
          for (auto& n : names) r->params.push_back(Param{n, mode, type});
          if (!IsSym(";")) break;
          Next();
        }
      }
      Expect(")");
    }
    if (isFunction) {
      if (IsSym(":")) {
        Next();
        r->result = ParseTypeName();
      }
    }
    Expect(";");
    // Calling-convention directives change nothing here.
    while (IsWord("stdcall") || IsWord("cdecl") || IsWord("register") || IsWord("pascal") ||
           IsWord("safecall") || IsWord("overload")) {
      Next();
      Expect(";");
    }
    if (IsWord("external")) {
      ParseExternal(*r);
      return;
    }
    if (IsWord("forward")) {
      Next();
      Expect(";");
      // try_emplace never overwrites: a forward declaration after a routine of the same name
      // leaves the existing entry in place.
      scope.routines.try_emplace(r->lower, r);
      return;
    }
    while (IsWord("const") || IsWord("var") || IsWord("procedure") || IsWord("function") ||
           IsWord("type"))
      ParseDeclaration(r->scope);
    if (!IsWord("begin")) Fail("'BEGIN' expected but " + Found() + " found");
    // Saves loops_ and restarts it at 0, so a BREAK in the body needs a loop within this same
    // body.
    const int outerLoops = loops_;
    loops_ = 0;
    r->body = ParseCompound();
    loops_ = outerLoops;
    Expect(";");
    // operator[] creates an empty slot for a new name. A slot holding a forward declaration (no
    // body) is replaced by this definition; one that already has a body is a redeclaration.
    auto& slot = scope.routines[r->lower];
    if (slot && slot->body) Fail("Identifier redeclared: '" + r->name + "'");
    slot = r;
  }

  // Only the MessageBox declaration of the editor's examples is accepted; calls of it go
  // to the host's MessageBox routine. Any other external routine is refused.
  void ParseExternal(const Routine& r) {
    // The error is placed at the `external` word, saved before Next moves past it.
    const int line = Cur().line, col = Cur().column;
    Next();
    if (r.lower != "messagebox")
      throw ScriptError("External routines are not allowed in scripts: '" + r.name + "'",
                        line, col);
    while (!IsSym(";") && Cur().kind != Tok::End) Next();
    Expect(";");
    while (IsWord("stdcall") || IsWord("cdecl")) {
      Next();
      Expect(";");
    }
  }

  // ---- statements
  NodePtr ParseCompound() {
    NodePtr block = MakeNode(NK::Compound, Cur());
    ExpectWord("begin");
    ParseStatementList(*block, "end");
    ExpectWord("end");
    return block;
  }

  // The words that close a statement list. A statement list stops at any of them, and the caller
  // then checks the one it needs.
  bool AtListEnd() const {
    return Cur().kind == Tok::End || IsWord("end") || IsWord("until") || IsWord("except") ||
           IsWord("finally");
  }

  // Statements separated by semicolons up to (not including) a closing word.
  void ParseStatementList(Node& into, const char* closer) {
    for (;;) {
      if (AtListEnd()) break;
      into.kids.push_back(ParseStatement());
      if (IsSym(";")) {
        Next();
        continue;
      }
      if (AtListEnd()) break;
      Fail("';' expected but " + Found() + " found");
    }
    if (!IsWord(closer))
      Fail("'" + Upper(closer) + "' expected but " + Found() + " found");
  }

  NodePtr ParseStatement() {
    Depth guard(*this);
    const Token& at = Cur();
    // Returns an Empty node without consuming a token, so `if c then else y` gets an empty
    // then-branch and `begin ; end` gets one Empty kid.
    if (IsSym(";") || AtListEnd() || IsWord("else")) return MakeNode(NK::Empty, at);
    if (IsWord("begin")) return ParseCompound();
    if (IsWord("if")) {
      NodePtr n = MakeNode(NK::If, at);
      Next();
      n->kids.push_back(ParseExpr());
      ExpectWord("then");
      // The inner ParseStatement takes any else first, so an else binds to the nearest if: in `if
      // a then if b then x else y` the else belongs to `if b`.
      n->kids.push_back(ParseStatement());
      if (IsWord("else")) {
        Next();
        n->kids.push_back(ParseStatement());
      }
      return n;
    }
    if (IsWord("while")) {
      NodePtr n = MakeNode(NK::While, at);
      Next();
      n->kids.push_back(ParseExpr());
      ExpectWord("do");
      // InLoop covers only the body, so a BREAK inside the loop condition's expression is not
      // counted as inside the loop.
      InLoop loop(*this);
      n->kids.push_back(ParseStatement());
      return n;
    }
    if (IsWord("repeat")) {
      NodePtr n = MakeNode(NK::Repeat, at);
      Next();
      // The body Compound is placed at the repeat word. Its InLoop scope closes before the until
      // condition is parsed.
      NodePtr body = MakeNode(NK::Compound, at);
      {
        InLoop loop(*this);
        ParseStatementList(*body, "until");
      }
      ExpectWord("until");
      n->kids.push_back(std::move(body));
      n->kids.push_back(ParseExpr());
      return n;
    }
    if (IsWord("for")) {
      NodePtr n = MakeNode(NK::For, at);
      Next();
      const Token& v = ExpectIdent();
      n->name = v.lower;
      n->text = v.text;
      Expect(":=");
      n->kids.push_back(ParseExpr());
      if (IsWord("downto")) {
        // flag marks a downto loop; to leaves it false.
        n->flag = true;
        Next();
      } else {
        ExpectWord("to");
      }
      n->kids.push_back(ParseExpr());
      ExpectWord("do");
      InLoop loop(*this);
      n->kids.push_back(ParseStatement());
      return n;
    }
    if (IsWord("case")) return ParseCase();
    if (IsWord("try")) return ParseTry();
    if (IsWord("raise")) {
      NodePtr n = MakeNode(NK::Raise, at);
      Next();
      // A bare `raise` has no kid.
      if (!IsSym(";") && !AtListEnd() && !IsWord("else")) n->kids.push_back(ParseExpr());
      return n;
    }
    if (IsWord("with")) Fail("WITH statements are not supported in scripts");
    if (IsWord("goto")) Fail("GOTO statements are not supported in scripts");
    if (Cur().kind == Tok::Ident && !Cur().reserved) {
      const std::string& w = Cur().lower;
      // BREAK, CONTINUE and EXIT count as statements only when not followed by ':=', '.' or '['.
      // So `exit := 1` or `Break.X` parse as ordinary designators.
      const bool plain = !(Ahead(1).kind == Tok::Sym &&
                           (Ahead(1).text == ":=" || Ahead(1).text == "." ||
                            Ahead(1).text == "["));
      if (plain && (w == "break" || w == "continue") && loops_ == 0)
        Fail("BREAK or CONTINUE outside of loop");
      if (plain && w == "break") {
        Next();
        return MakeNode(NK::Break, at);
      }
      if (plain && w == "continue") {
        Next();
        return MakeNode(NK::Continue, at);
      }
      if (plain && w == "exit") {
        NodePtr n = MakeNode(NK::Exit, at);
        Next();
        // `exit(v)` stores v as the only kid, while `exit()` and a bare `exit` store none.
        if (IsSym("(")) {
          Next();
          if (!IsSym(")")) n->kids.push_back(ParseExpr());
          Expect(")");
        }
        return n;
      }
      // The designator is parsed inside its own InExpr, so its postfix chain counts on its own.
      // After ':=', ParseExpr starts a fresh count for the right side.
      NodePtr target;
      {
        InExpr inExpr(*this);
        target = ParseDesignator();
      }
      if (IsSym(":=")) {
        NodePtr n = MakeNode(NK::Assign, Cur());
        Next();
        n->kids.push_back(std::move(target));
        n->kids.push_back(ParseExpr());
        return n;
      }
      // Reports the common `x = 1` mistake directly instead of a generic ';' expected.
      if (IsSym("=")) Fail("':=' expected but '=' found");
      // Any designator on its own is a statement, e.g. a call `Foo(1)` or a bare name `Foo`.
      NodePtr n = MakeNode(NK::ExprStmt, at);
      n->kids.push_back(std::move(target));
      return n;
    }
    if (IsSym("(")) Fail("Statement expected but '(' found");
    Fail("Statement expected but " + Found() + " found");
  }

  // Kids are the selector, then one CaseBranch per branch, then an optional else Compound. Each
  // branch holds its labels (single values or Range nodes) followed by its statement.
  NodePtr ParseCase() {
    NodePtr n = MakeNode(NK::Case, Cur());
    Next();
    n->kids.push_back(ParseExpr());
    ExpectWord("of");
    while (!IsWord("else") && !IsWord("end")) {
      if (Cur().kind == Tok::End) Fail("'END' expected but end of file found");
      NodePtr br = MakeNode(NK::CaseBranch, Cur());
      for (;;) {
        NodePtr label = ParseExpr();
        if (IsSym("..")) {
          NodePtr range = MakeNode(NK::Range, Cur());
          Next();
          range->kids.push_back(std::move(label));
          range->kids.push_back(ParseExpr());
          label = std::move(range);
        }
        br->kids.push_back(std::move(label));
        if (!IsSym(",")) break;
        Next();
      }
      Expect(":");
      br->kids.push_back(ParseStatement());
      n->kids.push_back(std::move(br));
      // A ';' before else or end is optional, and the else part may hold several statements.
      if (IsSym(";")) {
        Next();
      } else if (!IsWord("else") && !IsWord("end")) {
        Fail("';' expected but " + Found() + " found");
      }
    }
    if (IsWord("else")) {
      NodePtr other = MakeNode(NK::Compound, Cur());
      // flag is set on the case's else Compound.
      other->flag = true;
      Next();
      ParseStatementList(*other, "end");
      n->kids.push_back(std::move(other));
    }
    ExpectWord("end");
    return n;
  }

  // The body is read by its own loop because it can end at except or at finally, which
  // ParseStatementList's single closer cannot express.
  NodePtr ParseTry() {
    const Token& at = Cur();
    Next();
    NodePtr body = MakeNode(NK::Compound, at);
    for (;;) {
      if (AtListEnd()) break;
      body->kids.push_back(ParseStatement());
      if (IsSym(";")) {
        Next();
        continue;
      }
      // When the list does end here, the loop goes around and breaks at its top check.
      if (!AtListEnd()) Fail("';' expected but " + Found() + " found");
    }
    if (IsWord("finally")) {
      NodePtr n = MakeNode(NK::TryFinally, at);
      Next();
      NodePtr fin = MakeNode(NK::Compound, Cur());
      ParseStatementList(*fin, "end");
      ExpectWord("end");
      n->kids.push_back(std::move(body));
      n->kids.push_back(std::move(fin));
      return n;
    }
    // For example, `try x end` fails here, because END is neither EXCEPT nor FINALLY.
    if (!IsWord("except")) Fail("'EXCEPT' or 'FINALLY' expected but " + Found() + " found");
    NodePtr n = MakeNode(NK::TryExcept, at);
    n->kids.push_back(std::move(body));
    Next();
    // In `on E: Exception do`, name becomes "e" and text becomes "exception". `on Exception do`
    // leaves name empty. Kids are the body, one Handler per clause, then an optional else
    // Compound.
    if (IsWord("on")) {
      while (IsWord("on")) {
        NodePtr h = MakeNode(NK::Handler, Cur());
        Next();
        const Token* cls = &ExpectIdent();
        if (IsSym(":")) {
          Next();
          h->name = cls->lower;
          cls = &ExpectIdent();
        }
        h->text = cls->lower;
        h->lit = Value::Str(cls->text);  // as written, for messages
        // The handler is placed at the class name, not at the `on` word.
        h->line = cls->line;
        h->column = cls->column;
        ExpectWord("do");
        h->kids.push_back(ParseStatement());
        n->kids.push_back(std::move(h));
        // The ';' between handlers is optional.
        if (IsSym(";")) Next();
      }
      if (IsWord("else")) {
        NodePtr other = MakeNode(NK::Compound, Cur());
        Next();
        ParseStatementList(*other, "end");
        n->kids.push_back(std::move(other));
      }
    } else {
      // Without on clauses, every statement up to END is one handler Compound, kid 1 after the
      // body.
      NodePtr other = MakeNode(NK::Compound, Cur());
      ParseStatementList(*other, "end");
      n->kids.push_back(std::move(other));
    }
    ExpectWord("end");
    return n;
  }

  // ---- expressions
  NodePtr ParseExpr() {
    Depth guard(*this);
    InExpr inExpr(*this);
    NodePtr left = ParseSimple();
    Op op = Op::None;
    if (Cur().kind == Tok::Sym) {
      const std::string& s = Cur().text;
      if (s == "=") op = Op::Eq;
      else if (s == "<>") op = Op::Ne;
      else if (s == "<") op = Op::Lt;
      else if (s == "<=") op = Op::Le;
      else if (s == ">") op = Op::Gt;
      else if (s == ">=") op = Op::Ge;
    } else if (IsWord("in")) {
      op = Op::In;
    }
    if (op == Op::None) return left;
    NodePtr n = MakeNode(NK::Binary, Cur());
    n->op = op;
    Next();
    n->kids.push_back(std::move(left));
    n->kids.push_back(ParseSimple());
    return n;
  }

  // One precedence level: operands from next(), joined left to right by the operators
  // opOf() recognises at the current token.
  template <class OpOf, class Operand>
  NodePtr ParseLeftChain(OpOf opOf, Operand next) {
    NodePtr left = (this->*next)();
    for (;;) {
      const Op op = opOf();
      if (op == Op::None) return left;
      ChainLink();
      NodePtr n = MakeNode(NK::Binary, Cur());
      n->op = op;
      Next();
      n->kids.push_back(std::move(left));
      n->kids.push_back((this->*next)());
      left = std::move(n);
    }
  }

  // Additive level: or and xor bind like + and -, looser than the multiplicative level below.
  NodePtr ParseSimple() {
    return ParseLeftChain(
        [this] {
          if (IsSym("+")) return Op::Add;
          if (IsSym("-")) return Op::Sub;
          if (IsWord("or")) return Op::Or;
          if (IsWord("xor")) return Op::Xor;
          return Op::None;
        },
        &Parser::ParseTerm);
  }

  // Multiplicative level: and binds tighter than or, so `a and b or c` is (a and b) or c. In `x =
  // 1 and y = 2`, the right side of '=' is `1 and y`, and the second '=' then fails.
  NodePtr ParseTerm() {
    return ParseLeftChain(
        [this] {
          if (IsSym("*")) return Op::Mul;
          if (IsSym("/")) return Op::Divide;
          if (IsWord("div")) return Op::IntDiv;
          if (IsWord("mod")) return Op::Mod;
          if (IsWord("and")) return Op::And;
          if (IsWord("shl")) return Op::Shl;
          if (IsWord("shr")) return Op::Shr;
          return Op::None;
        },
        &Parser::ParseFactor);
  }

  // A unary operator applies to one factor, so `-a * b` is (-a) * b.
  NodePtr ParseFactor() {
    Depth guard(*this);
    const Token& at = Cur();
    switch (at.kind) {
      case Tok::Int: {
        NodePtr n = MakeNode(NK::Literal, at);
        n->lit = Value::Int(at.i);
        Next();
        return n;
      }
      case Tok::Real: {
        NodePtr n = MakeNode(NK::Literal, at);
        n->lit = Value::Real(at.r);
        Next();
        return n;
      }
      case Tok::Str: {
        NodePtr n = MakeNode(NK::Literal, at);
        // A one-character string becomes a Char literal; `''` and longer strings stay Str.
        n->lit = at.s.size() == 1 ? Value::Char(static_cast<unsigned char>(at.s[0]))
                                  : Value::Str(at.s);
        Next();
        return n;
      }
      case Tok::End: Fail("Expression expected but end of file found");
      default: break;
    }
    if (IsSym("(")) {
      Next();
      NodePtr inner = ParseExpr();
      Expect(")");
      // A parenthesised expression may itself be indexed, called or have a member taken, e.g.
      // `(x).Name`.
      return ParsePostfix(std::move(inner));
    }
    if (IsWord("not") || IsSym("-") || IsSym("+")) {
      NodePtr n = MakeNode(NK::Unary, at);
      n->op = IsWord("not") ? Op::Not : IsSym("-") ? Op::Neg : Op::Pos;
      Next();
      n->kids.push_back(ParseFactor());
      return n;
    }
    if (IsWord("nil")) {
      // nil is a Literal with lit left at Value's default.
      NodePtr n = MakeNode(NK::Literal, at);
      Next();
      return n;
    }
    // Elements may be single expressions or Range nodes for `a..b`; `[]` gives no kids.
    if (IsSym("[")) {
      NodePtr n = MakeNode(NK::SetCons, at);
      Next();
      if (!IsSym("]")) {
        for (;;) {
          NodePtr e = ParseExpr();
          if (IsSym("..")) {
            NodePtr range = MakeNode(NK::Range, Cur());
            Next();
            range->kids.push_back(std::move(e));
            range->kids.push_back(ParseExpr());
            e = std::move(range);
          }
          n->kids.push_back(std::move(e));
          if (!IsSym(",")) break;
          Next();
        }
      }
      Expect("]");
      return n;
    }
    if (at.kind == Tok::Ident && !at.reserved) return ParseDesignator();
    Fail("Expression expected but " + Found() + " found");
  }

  NodePtr ParseDesignator() {
    const Token& at = Cur();
    NodePtr n = MakeNode(NK::Name, at);
    n->name = at.lower;
    n->text = at.text;
    Next();
    return ParsePostfix(std::move(n));
  }

  // The leftmost node of a designator: where `A.B[1].C(2)` starts.
  static const Node& Start(const Node& n) {
    const Node* p = &n;
    while ((p->kind == NK::Member || p->kind == NK::Index || p->kind == NK::Call) &&
           !p->kids.empty())
      p = p->kids[0].get();
    return *p;
  }

  // Builds left-nested nodes: `A.B(2)` is Call(Member(Name A)). Member is placed at the member
  // name, Index and Call at the start of their designator.
  NodePtr ParsePostfix(NodePtr n) {
    for (;;) {
      if (IsSym(".") || IsSym("[") || IsSym("(")) ChainLink();
      if (IsSym(".")) {
        Next();
        // Only the token kind is checked, so reserved words are accepted as member names.
        if (Cur().kind != Tok::Ident) Fail("Identifier expected but " + Found() + " found");
        NodePtr m = MakeNode(NK::Member, Cur());  // placed at the member's name
        m->name = Cur().lower;
        m->text = Cur().text;
        Next();
        m->kids.push_back(std::move(n));
        n = std::move(m);
      } else if (IsSym("[")) {
        NodePtr m = MakeNode(NK::Index, Cur());
        m->line = Start(*n).line;  // placed where the indexed designator starts
        m->column = Start(*n).column;
        Next();
        m->kids.push_back(std::move(n));
        for (;;) {
          m->kids.push_back(ParseExpr());
          if (!IsSym(",")) break;
          Next();
        }
        Expect("]");
        n = std::move(m);
      } else if (IsSym("(")) {
        NodePtr m = MakeNode(NK::Call, Cur());
        m->line = Start(*n).line;  // placed where the called designator starts
        m->column = Start(*n).column;
        Next();
        m->kids.push_back(std::move(n));
        if (!IsSym(")")) {
          for (;;) {
            m->kids.push_back(ParseExpr());
            if (!IsSym(",")) break;
            Next();
          }
        }
        Expect(")");
        n = std::move(m);
      } else {
        return n;
      }
    }
  }

  std::vector<Token> t_;
  std::size_t p_ = 0;
  // Current nesting level counted by Depth, up to kMaxNesting.
  int depth_ = 0;
  int exprDepth_ = 0;  // expressions being parsed, one inside another
  int links_ = 0;      // chain links in the outermost expression being parsed
  int loops_ = 0;  // loops around the statement being parsed, within its routine
};

}  // namespace

// The size is checked in bytes before any tokenizing.
std::shared_ptr<const Program> ParseProgram(std::string_view source) {
  // The tokens and the tree take some hundred times the bytes of the text: a longer source
  // than any script needs is refused before it is read.
  if (source.size() > kMaxSourceBytes)
    throw ScriptError("Script too long: more than " + std::to_string(kMaxSourceBytes / 1024) +
                          " KB of text",
                      1, 1);
  return Parser(Tokenize(source)).Run();
}

}  // namespace pas

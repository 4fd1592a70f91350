<!DOCTYPE html>
<html lang="ru">
<head>
    <meta charset="utf-8">
    <meta name="viewport" content="width=device-width, initial-scale=1">
    <title>Заголовок страницы</title>
    <link rel="stylesheet" href="style.css">
</head>
<body>
    <header>
        <h1>Заголовок страницы</h1>
    </header>
    <main>
        <p>Текст страницы.</p>
    </main>
    <footer>
        <p>&copy; 2024</p>
    </footer>
    <script src="script.js" defer></script>
</body>
</html>
